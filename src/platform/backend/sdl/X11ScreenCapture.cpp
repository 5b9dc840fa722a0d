/*
 * Grabs a rectangle of the X root window into a TSurface. Only the part that lies on the screen is
 * read, and it is placed at its offset inside the area-sized result.
 */
#include "platform/backend/sdl/X11ScreenCapture.h"

#include "platform/backend/sdl/X11ErrorTrap.h"
#include "platform/backend/sdl/X11ImagePixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace {

struct TXImageDeleter {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

TRect RootBounds(Display* display) {
  int screen = DefaultScreen(display);
  return {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
}

}  // namespace

TSurface CaptureX11Screen(_XDisplay* display, const TRect& area) {
  if (area.IsEmpty()) return {};
  TSurface result(area.Width(), area.Height());
  // XGetImage fails for rectangles that reach outside the window, so the area is clipped to the
  // root first.
  TRect visible = area.Intersect(RootBounds(display));
  if (visible.IsEmpty()) return result;

  std::unique_ptr<XImage, TXImageDeleter> image;
  {
    // The trap ends before the pixels are read; after a failed grab, the zeroed surface is
    // returned.
    TX11ErrorTrap trap(display);
    image.reset(XGetImage(display, DefaultRootWindow(display), visible.Left, visible.Top, unsigned(visible.Width()),
                          unsigned(visible.Height()), AllPlanes, ZPixmap));
    if (trap.Failed() || !image) return result;
  }
  TX11ImagePixels pixels(*image);
  // An area of 100x100 at (-50,-50) on a 1920x1080 screen gives visible (0,0) 50x50 and offset
  // (50,50), so image row 0 lands in result row 50, starting at column 50.
  TPoint offset = visible.TopLeft() - area.TopLeft();
  for (int y = 0; y < visible.Height(); ++y) pixels.ReadRow(y, result.Row(offset.Y + y) + offset.X);
  return result;
}
