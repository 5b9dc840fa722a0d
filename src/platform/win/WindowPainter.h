// TWindowPainter: update regions, the paint cycle and window contexts.
//
// Every window keeps an update region (window coordinates, frame included)
// and an erase flag. A window with something to paint yields WM_PAINT when
// the queue is otherwise empty; its frame part is painted first through
// WM_NCPAINT. BeginPaint erases through WM_ERASEBKGND when an erase is due,
// validates the client part and returns a context limited to it. Contexts
// draw into the top-level window's backing surface: a window never draws
// over its children (clip-children always) or over siblings above it (clip
// siblings always), and never outside its ancestors' client areas or any
// window region on the way. What was drawn is presented to the display when
// the queue runs dry (Flush).
#pragma once

#include "platform/gfx/DC.h"
#include "platform/gfx/Region.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/ScreenOverlay.h"
#include "platform/win/WinStructs.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TWindowSystem;
struct TWindow;

class TWindowPainter {
public:
  explicit TWindowPainter(TWindowSystem& system);
  ~TWindowPainter();

  // --- invalidation; rectangles and regions in client coordinates
  bool InvalidateRect(HWND window, const TRect* rect, bool erase);
  bool InvalidateRgn(HWND window, const TRegion* region, bool erase);
  bool ValidateRect(HWND window, const TRect* rect);
  bool ValidateRgn(HWND window, const TRegion* region);
  bool RedrawWindow(HWND window, const TRect* rect, const TRegion* region, UINT flags);
  bool UpdateWindow(HWND window);
  bool GetUpdateRect(HWND window, TRect* rect, bool erase);
  int GetUpdateRgn(HWND window, TRegion& region, bool erase);
  // Invalidates the whole window, frame and children included, for erasing.
  void InvalidateWhole(HWND window);
  // Invalidates `area` (client coordinates) of the window and of the children
  // it covers, for erasing: what becomes visible when something above moves away.
  void InvalidateUncovered(HWND window, const TRect& area);

  // --- the paint cycle
  bool NeedsPaint(const TWindow& window) const;
  // The first window with something to paint: top-level windows in z-order,
  // in each the shallower windows first, then the older ones. Only windows
  // invalidated since they last painted are looked at, however many exist.
  HWND FindWindowToPaint(const TMessageFilter& filter);
  // What DispatchMessage does with WM_PAINT: the frame first, then the window
  // procedure; a procedure that never calls BeginPaint gets its window
  // validated so the paint is not generated forever.
  void DispatchPaint(HWND window);
  void SendNcPaint(HWND window);  // only when the frame part is invalid

  // --- contexts
  HDC BeginPaint(HWND window, PAINTSTRUCT& paint);
  bool EndPaint(HWND window, const PAINTSTRUCT& paint);
  HDC GetDC(HWND window);        // 0: the screen (what is drawn shows once released, ScreenOverlay.h)
  HDC GetWindowDC(HWND window);  // the whole window less the client area
  HDC GetDCEx(HWND window, const TRegion* clip, DWORD flags);  // clip in screen coordinates
  int ReleaseDC(HWND window, HDC dc);

  // --- scrolling (scroll/clip rectangles in client coordinates)
  int ScrollWindowEx(HWND window, int dx, int dy, const TRect* scroll, const TRect* clip, TRegion* update,
                     TRect* updateRect, UINT flags);

  // --- presenting
  // Presents what changed in every top-level window since the last flush.
  void Flush();
  // Shows the whole surface of a top-level window again (the display lost it).
  void Represent(HWND window);
  void MarkDirty(HWND root, const TRegion& surfaceArea);

  // Where a window's client area (or, with `wholeWindow`, its frame and client
  // area) is visible, in its top-level surface's coordinates; its own children
  // cover it unless `withChildren`.
  TRegion VisibleRegion(const TWindow& window, bool wholeWindow, bool withChildren = false) const;

  // The window is going away: its pending presentation goes; contexts still
  // open on it stay safe to use until released, and present nothing.
  void Forget(HWND window);

private:
  struct TOpenDC {
    std::unique_ptr<TDC> Dc;
    std::shared_ptr<TSurface> Target;  // kept alive while the context is open
    TRegion Visible;                   // surface coordinates
    HWND Window = 0;
    HWND Root = 0;                     // 0 for a screen context
    std::shared_ptr<TSurface> Underlying;  // a screen context's screen without the overlay
    bool CaretHidden = false;
  };

  HDC OpenContext(TWindow& window, const TRegion& visibleArea, TPoint origin);
  HDC OpenScreenContext();
  void Invalidate(TWindow& window, const TRegion& area, bool erase);  // window coordinates
  void Validate(TWindow& window, const TRegion& area);
  TRegion ClientToWindowRegion(const TWindow& window, const TRect* rect, const TRegion* region) const;
  void UpdateNow(HWND window, bool children, bool paint);
  void RedrawTree(TWindow& window, const TRegion& area, UINT flags);
  void EraseNow(HWND window);

  TWindowSystem& FSystem;
  std::vector<TOpenDC> FOpen;
  std::unordered_map<HWND, TRegion> FDirty;  // by top-level window, surface coordinates
  TScreenOverlay FOverlay;                    // shows what screen contexts drew
  // Windows that may have something to paint: every window invalidated or
  // marked for an internal paint since it was last found with nothing to paint.
  std::unordered_set<HWND> FPaintCandidates;
};
