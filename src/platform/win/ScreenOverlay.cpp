/*
 * Keeps drawing done on a screen context visible through one click-through popup. Its window
 * region is exactly the pixels where the drawn screen differs from the screen beneath. Show
 * compares the two full-screen surfaces, keeps copies of both, creates the window on first use and
 * repaints it from the drawn copy. Underlying uses the remembered copy of the screen beneath to
 * take the overlay's own pixels back out of a fresh capture.
 */
#include "platform/win/ScreenOverlay.h"

#include "platform/gfx/Blit.h"
#include "platform/gfx/DC.h"
#include "platform/win/Messages.h"
#include "platform/win/WindowStyles.h"
#include "platform/win/WinApi.h"

#include <cstring>
#include <vector>

namespace {

// The pixels of `a` that differ from `b` in colour (alpha aside), as runs per row.
TRegion Difference(const TSurface& a, const TSurface& b) {
  std::vector<TRect> runs;
  // Only the area both surfaces cover is compared.
  const int w = std::min(a.Width(), b.Width()), h = std::min(a.Height(), b.Height());
  for (int y = 0; y < h; ++y) {
    const TPixel* ra = a.Row(y);
    const TPixel* rb = b.Row(y);
    // A row whose bytes are identical has no difference. A row that differs only in alpha still
    // falls through and yields no runs.
    if (std::memcmp(ra, rb, size_t(w) * sizeof(TPixel)) == 0) continue;
    for (int x = 0; x < w;) {
      if (((ra[x] ^ rb[x]) & 0x00FFFFFFu) == 0) {
        ++x;
        continue;
      }
      // Each maximal stretch of differing pixels becomes a one-row rect. For example, differences
      // at X 3..5 on row 7 give {3, 7, 6, 8}.
      const int start = x;
      while (x < w && ((ra[x] ^ rb[x]) & 0x00FFFFFFu) != 0) ++x;
      runs.push_back({start, y, x, y + 1});
    }
  }
  return TRegion::FromRects(runs);
}

// Rect coordinates index both surfaces directly, so the region must lie within both.
void CopyArea(TSurface& target, const TSurface& source, const TRegion& area) {
  for (const TRect& r : area.Rects())
    for (int y = r.Top; y < r.Bottom; ++y)
      std::memcpy(target.Row(y) + r.Left, source.Row(y) + r.Left, size_t(r.Width()) * sizeof(TPixel));
}

}  // namespace

TSurface TScreenOverlay::Underlying(const TSurface& captured) const {
  TSurface screen(captured.Width(), captured.Height());
  std::memcpy(screen.Pixels(), captured.Pixels(), size_t(captured.Width()) * captured.Height() * sizeof(TPixel));
  // Pixels under the shape are the overlay's own, and the remembered screen replaces them. When
  // there is no shape, or the screen size has changed, the capture comes back unchanged.
  if (!FShape.IsEmpty() && FUnderlying.Width() == screen.Width() && FUnderlying.Height() == screen.Height())
    CopyArea(screen, FUnderlying, FShape);
  return screen;
}

void TScreenOverlay::Show(const TSurface& drawn, const TSurface& underlying) {
  FShape = Difference(drawn, underlying);
  // An empty difference, such as the same XOR outline drawn twice, hides the window. It also
  // leaves FShape empty, so Underlying then returns captures unchanged.
  if (FShape.IsEmpty()) {
    if (IsWindow(FWindow)) ShowWindow(FWindow, SW_HIDE);
    return;
  }
  const TRect screen{0, 0, drawn.Width(), drawn.Height()};
  // Both inputs are copied, so WM_PAINT and Underlying work from this call's pixels whatever the
  // caller does to its surfaces afterwards.
  FDrawn = TSurface(drawn.Width(), drawn.Height());
  std::memcpy(FDrawn.Pixels(), drawn.Pixels(), size_t(drawn.Width()) * drawn.Height() * sizeof(TPixel));
  FUnderlying = TSurface(underlying.Width(), underlying.Height());
  std::memcpy(FUnderlying.Pixels(), underlying.Pixels(),
              size_t(underlying.Width()) * underlying.Height() * sizeof(TPixel));
  EnsureWindow(screen);
  // The region clips the full-screen window to the differing pixels.
  SetWindowRgn(FWindow, &FShape, false);
  ShowWindow(FWindow, SW_SHOWNOACTIVATE);
  // Invalidating and then updating paints the new drawing now rather than at the next pump.
  InvalidateRect(FWindow, nullptr, false);
  UpdateWindow(FWindow);
}

void TScreenOverlay::EnsureWindow(const TRect& screen) {
  if (IsWindow(FWindow)) return;
  TCreateWindowParams params;
  params.Style = WS_POPUP;
  params.ExStyle = WS_EX_TOPMOST | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;
  params.Bounds = screen;
  // The procedure reaches FDrawn through the captured this, so this object must outlive its
  // window.
  params.Proc = MakeWndProc([this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Procedure(window, message, wParam, lParam);
  });
  FWindow = CreateWindowEx(params);
}

LRESULT TScreenOverlay::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // HTTRANSPARENT passes mouse input to the windows below, and MA_NOACTIVATE keeps clicks from
    // activating the overlay.
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    // Painting covers every pixel, so erasing is skipped.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      if (HDC dc = BeginPaint(window, paint)) {
        TDC source(FDrawn);
        BitBlt(*dc, 0, 0, FDrawn.Width(), FDrawn.Height(), source, 0, 0, SRCCOPY);
        EndPaint(window, paint);
      }
      return 0;
    }
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}
