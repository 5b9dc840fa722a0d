/*
 * Wraps one SDL window for one core handle. The constructor creates it borderless and hidden, with
 * flags from the window kind and the top-most setting, and throws ESdlError if SDL fails; the
 * destructor destroys it. Most setters map straight onto one SDL call, while raising and shapes go
 * through X11 helpers. Present copies only the dirty rectangles, clipped to both the core's
 * surface and the window surface and converted from ARGB8888 to the window's format. It then asks
 * SDL to update just those rectangles.
 */
#include "platform/backend/sdl/SdlNativeWindow.h"

#include "platform/backend/sdl/SdlError.h"
#include "platform/backend/sdl/SdlSurfaceView.h"
#include "platform/backend/sdl/X11WindowOps.h"
#include "platform/text/Encoding.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace {

Uint32 KindFlags(TNativeKind kind) {
  // Normal windows get no extra flags; tool windows and popups are also kept off the taskbar.
  switch (kind) {
    case TNativeKind::ToolWindow:
      return SDL_WINDOW_UTILITY | SDL_WINDOW_SKIP_TASKBAR;
    case TNativeKind::Popup:
      return SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
    case TNativeKind::Normal:
      break;
  }
  return 0;
}

// SDL windows are at least one pixel wide and high.
TSize NativeSize(const TRect& bounds) { return {std::max(1, bounds.Width()), std::max(1, bounds.Height())}; }

// Copies `part` of `pixels` to the same place in `target`, converting to its format.
void CopyPart(const TSurface& pixels, const TRect& part, SDL_Surface& target) {
  // The surface is locked only when SDL requires it, and a failed lock throws before anything is
  // written.
  if (SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) != 0) ThrowSdlError("Cannot show the window's pixels");
  // The byte offset is Top rows of `pitch` bytes plus Left pixels. For a part at (10,5) with a
  // pitch of 4000 and 4 bytes per pixel, it is 5*4000 + 10*4 = 20040.
  auto* destination = static_cast<Uint8*>(target.pixels) + std::ptrdiff_t(part.Top) * target.pitch +
                      std::ptrdiff_t(part.Left) * target.format->BytesPerPixel;
  // The source pitch is Pitch() in pixels times sizeof(TPixel), giving bytes as SDL expects; the
  // source is read as ARGB8888.
  int result = SDL_ConvertPixels(part.Width(), part.Height(), SDL_PIXELFORMAT_ARGB8888, pixels.Row(part.Top) + part.Left,
                                 pixels.Pitch() * int(sizeof(TPixel)), target.format->format, destination, target.pitch);
  // The surface is unlocked before a conversion failure is thrown, so it is not left locked.
  if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
  if (result != 0) ThrowSdlError("Cannot show the window's pixels");
}

}  // namespace

TSdlNativeWindow::TSdlNativeWindow(HWND handle, const TNativeWindowInfo& info) : FHandle(handle) {
  // The window starts hidden and appears only when Show(true) is called.
  Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | KindFlags(info.Kind);
  if (info.TopMost) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  // Bounds with zero or negative width or height still create a window of at least 1x1.
  TSize size = NativeSize(info.Bounds);
  FWindow = SDL_CreateWindow(Utf16ToUtf8(info.Title).c_str(), info.Bounds.Left, info.Bounds.Top, size.cx, size.cy,
                             flags);
  if (FWindow == nullptr) ThrowSdlError("Cannot create a window");
}

TSdlNativeWindow::~TSdlNativeWindow() { SDL_DestroyWindow(FWindow); }

uint32_t TSdlNativeWindow::SdlId() const { return SDL_GetWindowID(FWindow); }

TPoint TSdlNativeWindow::Position() const {
  TPoint p;
  SDL_GetWindowPosition(FWindow, &p.X, &p.Y);
  return p;
}

void TSdlNativeWindow::SetBounds(const TRect& bounds) {
  // The same 1-pixel minimum applies when bounds change.
  TSize size = NativeSize(bounds);
  SDL_SetWindowPosition(FWindow, bounds.Left, bounds.Top);
  SDL_SetWindowSize(FWindow, size.cx, size.cy);
}

void TSdlNativeWindow::Show(bool visible) {
  if (visible)
    SDL_ShowWindow(FWindow);
  else
    SDL_HideWindow(FWindow);
}

void TSdlNativeWindow::SetTopMost(bool topMost) { SDL_SetWindowAlwaysOnTop(FWindow, topMost ? SDL_TRUE : SDL_FALSE); }

void TSdlNativeWindow::Raise() {
  // SDL's own raise also takes the focus; the core asks for that separately.
  if (!RaiseX11Window(FWindow)) SDL_RaiseWindow(FWindow);
}

void TSdlNativeWindow::Activate() {
  // The window is raised first, then given the input focus.
  SDL_RaiseWindow(FWindow);
  SDL_SetWindowInputFocus(FWindow);
}

void TSdlNativeWindow::SetShape(const TRegion* shape) { SetX11WindowShape(FWindow, shape); }

void TSdlNativeWindow::SetTitle(const std::u16string& title) { SDL_SetWindowTitle(FWindow, Utf16ToUtf8(title).c_str()); }

void TSdlNativeWindow::SetIcon(const TIconImage& icon) {
  // An empty icon leaves the current window icon unchanged.
  if (icon.Pixels.IsEmpty()) return;
  TSdlSurfacePtr image = ViewAsSdlSurface(icon.Pixels);
  SDL_SetWindowIcon(FWindow, image.get());
}

void TSdlNativeWindow::Present(const TSurface& pixels, const TRegion& dirty) {
  // The window surface is fetched on each call, so a size change since the last Present is picked
  // up.
  SDL_Surface* target = SDL_GetWindowSurface(FWindow);
  if (target == nullptr) ThrowSdlError("Cannot show the window's pixels");
  // A surface of 800x600 in a window of 640x480 gives (0,0,640,480). A dirty rectangle
  // (600,400,700,500) is then cut to (600,400,640,480).
  TRect common = pixels.Bounds().Intersect({0, 0, target->w, target->h});
  std::vector<SDL_Rect> updated;
  for (const TRect& r : dirty.Rects()) {
    TRect part = r.Intersect(common);
    if (part.IsEmpty()) continue;
    CopyPart(pixels, part, *target);
    updated.push_back({part.Left, part.Top, part.Width(), part.Height()});
  }
  // When no dirty rectangle survives the clipping, nothing is copied and SDL is not asked to
  // update.
  if (updated.empty()) return;
  if (SDL_UpdateWindowSurfaceRects(FWindow, updated.data(), int(updated.size())) != 0)
    ThrowSdlError("Cannot show the window's pixels");
}
