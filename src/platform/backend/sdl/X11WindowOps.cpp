/*
 * Finds the Xlib connection and window behind an SDL window, then applies an X Shape extension
 * bounding outline or a raise to it. Each public function first resolves its target through SDL's
 * window-manager info; a window not on X11 gives an empty target, and the function returns false
 * without touching it. A shape change runs under an error trap, and any failure the trap records
 * turns into a false result; the raise has no trap and reports true once a target exists.
 */
#include "platform/backend/sdl/X11WindowOps.h"

#include "platform/backend/sdl/X11ErrorTrap.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// A null Connection means the SDL window has no X11 window behind it, and callers test only this
// field.
struct TX11Target {
  Display* Connection = nullptr;
  Window Handle = 0;
};

TX11Target X11TargetOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo reads info.version to know which layout of the struct to fill, so it must
  // be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

// XRectangle holds x and y as short, so out-of-range coordinates are clamped rather than wrapped;
// for example 40000 becomes 32767 and -40000 becomes -32768.
short ClampToShort(int v) {
  return short(std::clamp<int>(v, std::numeric_limits<short>::min(), std::numeric_limits<short>::max()));
}

// Width and height are unsigned short in XRectangle: a negative size becomes 0, and anything above
// 65535 becomes 65535.
unsigned short ClampToUnsignedShort(int v) {
  return (unsigned short)std::clamp<int>(v, 0, std::numeric_limits<unsigned short>::max());
}

std::vector<XRectangle> ToXRectangles(const TRegion& region) {
  std::vector<XRectangle> rects;
  rects.reserve(region.Rects().size());
  for (const TRect& r : region.Rects())
    rects.push_back({ClampToShort(r.Left), ClampToShort(r.Top), ClampToUnsignedShort(r.Width()),
                     ClampToUnsignedShort(r.Height())});
  return rects;
}

bool HasShapeExtension(Display* display) {
  int eventBase = 0, errorBase = 0;
  return XShapeQueryExtension(display, &eventBase, &errorBase);
}

}  // namespace

bool SetX11WindowShape(SDL_Window* window, const TRegion* shape) {
  TX11Target target = X11TargetOf(window);
  if (!target.Connection || !HasShapeExtension(target.Connection)) return false;
  TX11ErrorTrap trap(target.Connection);
  if (shape == nullptr) {
    // A None mask with ShapeSet removes the bounding shape, giving back the full rectangular
    // window.
    XShapeCombineMask(target.Connection, target.Handle, ShapeBounding, 0, 0, None, ShapeSet);
  } else {
    std::vector<XRectangle> rects = ToXRectangles(*shape);
    // Unsorted makes no claim about the rectangles' order, so the region's own order needs no
    // sorting first.
    XShapeCombineRectangles(target.Connection, target.Handle, ShapeBounding, 0, 0, rects.data(), int(rects.size()),
                            ShapeSet, Unsorted);
  }
  return !trap.Failed();
}

bool RaiseX11Window(SDL_Window* window) {
  TX11Target target = X11TargetOf(window);
  if (!target.Connection) return false;
  XRaiseWindow(target.Connection, target.Handle);
  // No reply is awaited for the raise, so the request is flushed to the server at once.
  XFlush(target.Connection);
  return true;
}
