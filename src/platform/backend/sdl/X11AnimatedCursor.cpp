/*
 * Builds an X cursor animation from a list of images and step times through the RENDER extension,
 * and sets it on the X windows behind SDL windows. ShowX11AnimatedCursor checks the request and
 * the extension version and resolves every window before it creates anything. It then makes one
 * still cursor per image, joins them into one animated cursor and defines that cursor on each
 * window. Each intermediate object is freed once the next one has been built from it, and creation
 * runs inside an X error trap, so a refused request gives false.
 */
#include "platform/backend/sdl/X11AnimatedCursor.h"

#include "platform/backend/sdl/X11ErrorTrap.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrender.h>

#include <cstring>

namespace {

// RENDER takes cursor pixels with premultiplied alpha.
uint32_t Premultiplied(TPixel pixel) {
  // Each colour channel is scaled by alpha/255 with rounding. For $80FF0000, alpha is 128, so red
  // 255 becomes (255*128+127)/255 = 128.
  const uint32_t alpha = pixel >> 24;
  const auto scale = [alpha](uint32_t channel) { return (channel * alpha + 127) / 255; };
  return alpha << 24 | scale((pixel >> 16) & 0xFF) << 16 | scale((pixel >> 8) & 0xFF) << 8 | scale(pixel & 0xFF);
}

bool HasAnimatedCursors(Display* display) {
  int event = 0, error = 0, major = 0, minor = 0;
  // Animated cursors need RENDER 0.8 or later, and any major version above 0 counts.
  return XRenderQueryExtension(display, &event, &error) && XRenderQueryVersion(display, &major, &minor) &&
         (major > 0 || minor >= 8);
}

// One still cursor made from an image; 0 when the server refuses it.
Cursor StillCursor(Display* display, XRenderPictFormat* format, const TIconImage& image) {
  const int width = image.Pixels.Width(), height = image.Pixels.Height();
  // An image with no pixels gets cursor 0 instead of an empty pixmap.
  if (width == 0 || height == 0) return 0;
  const Window root = DefaultRootWindow(display);
  const Pixmap pixmap = XCreatePixmap(display, root, unsigned(width), unsigned(height), 32);
  std::vector<uint32_t> pixels(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels[size_t(y) * size_t(width) + size_t(x)] = Premultiplied(image.Pixels.Row(y)[x]);
  // The XImage only borrows the premultiplied vector, whose rows are width*4 bytes, to upload it
  // into the 32-bit pixmap.
  XImage* ximage = XCreateImage(display, nullptr, 32, ZPixmap, 0, reinterpret_cast<char*>(pixels.data()),
                                unsigned(width), unsigned(height), 32, width * 4);
  const GC gc = XCreateGC(display, pixmap, 0, nullptr);
  XPutImage(display, pixmap, gc, ximage, 0, 0, 0, 0, unsigned(width), unsigned(height));
  XFreeGC(display, gc);
  ximage->data = nullptr;  // the pixels belong to the vector
  XDestroyImage(ximage);
  const Picture picture = XRenderCreatePicture(display, pixmap, format, 0, nullptr);
  const Cursor cursor = XRenderCreateCursor(display, picture, unsigned(image.HotSpot.X), unsigned(image.HotSpot.Y));
  // Freeing the picture and the pixmap does not affect the cursor already created from them.
  XRenderFreePicture(display, picture);
  XFreePixmap(display, pixmap);
  return cursor;
}

// The X window behind an SDL window; 0 when SDL does not run it on X11.
Window X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.window : 0;
}

// The server keeps a cursor as long as a window shows it, so ours can go at once.
Cursor AnimatedCursor(Display* display, const std::vector<TIconImage>& steps, const std::vector<uint32_t>& stepMs) {
  XRenderPictFormat* format = XRenderFindStandardFormat(display, PictStandardARGB32);
  if (format == nullptr) return 0;
  std::vector<XAnimCursor> animation;
  // stepMs[step] is how long the server shows image step; the caller has already checked that both
  // vectors have the same length.
  for (size_t step = 0; step < steps.size(); ++step) animation.push_back({StillCursor(display, format, steps[step]), stepMs[step]});
  const Cursor cursor = XRenderCreateAnimCursor(display, int(animation.size()), animation.data());
  // Once the animated cursor exists, the still cursors are freed here; a frame that came back as 0
  // was never created, so it is skipped.
  for (const XAnimCursor& frame : animation)
    if (frame.cursor != 0) XFreeCursor(display, frame.cursor);
  return cursor;
}

}  // namespace

bool ShowX11AnimatedCursor(_XDisplay* display, const std::vector<SDL_Window*>& windows,
                           const std::vector<TIconImage>& steps, const std::vector<uint32_t>& stepMs) {
  // The checks that need no X requests come first: an empty list, lists of different lengths, or a
  // server without animated cursors.
  if (steps.empty() || steps.size() != stepMs.size() || !HasAnimatedCursors(display)) return false;
  std::vector<Window> targets;
  // Every window is resolved before any cursor is made, so one non-X11 window returns false with
  // nothing created.
  for (SDL_Window* window : windows) {
    const Window target = X11WindowOf(window);
    if (target == 0) return false;
    targets.push_back(target);
  }
  TX11ErrorTrap trap(display);
  const Cursor cursor = AnimatedCursor(display, steps, stepMs);
  // A refused image shows up either as an X error counted by the trap or as a 0 cursor.
  if (trap.Failed() || cursor == 0) return false;
  for (Window target : targets) XDefineCursor(display, target, cursor);
  // Each window keeps the cursor alive on the server, so our reference can go at once.
  XFreeCursor(display, cursor);
  // Checked again because XDefineCursor fails when a window has gone in the meantime.
  return !trap.Failed();
}
