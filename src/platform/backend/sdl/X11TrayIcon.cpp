/*
 * Docks one icon into the X11 notification area using the system-tray protocol. Dock finds the
 * tray manager as the owner of the screen's _NET_SYSTEM_TRAY_S selection, creates a small window
 * sized after the icon, names the window with the tip, and sends the manager a dock request.
 * Events for that window then reach HandleEvent. Exposures and resizes repaint the icon by
 * blending it over the background the tray shows through, a right click or a left double click
 * goes to the input sink, and a move back to the root window hides the icon. X requests run inside
 * error traps.
 */
#include "platform/backend/sdl/X11TrayIcon.h"

#include "platform/backend/sdl/X11ErrorTrap.h"
#include "platform/backend/sdl/X11ImagePixels.h"
#include "platform/text/Encoding.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <string>

namespace {

constexpr long SYSTEM_TRAY_REQUEST_DOCK = 0;
constexpr long XEMBED_VERSION = 0;
// The _XEMBED_INFO flag that asks the embedder to map the icon window.
constexpr long XEMBED_MAPPED = 1;
constexpr unsigned long DOUBLE_CLICK_MS = 500;  // the classic double-click time
constexpr unsigned DEFAULT_ICON_SIZE = 22;
constexpr unsigned LARGEST_ICON_SIZE = 48;  // larger icons are shrunk, not given a larger slot

unsigned SlotSide(int iconSide) {
  // A missing size gives 22 and a larger size is capped: 16 stays 16, and 64 becomes 48.
  return iconSide <= 0 ? DEFAULT_ICON_SIZE : std::min(unsigned(iconSide), LARGEST_ICON_SIZE);
}

Atom AtomNamed(Display* display, const std::string& name) { return XInternAtom(display, name.c_str(), False); }

Window TrayManager(Display* display) {
  // Each screen has its own tray selection. Its owner window is the tray manager, or None when no
  // tray runs.
  std::string selection = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(display));
  return XGetSelectionOwner(display, AtomNamed(display, selection));
}

Window CreateIconWindow(Display* display, const TIconImage& icon) {
  XSetWindowAttributes attributes{};
  attributes.background_pixmap = ParentRelative;  // the tray's own background shows through
  attributes.event_mask = ExposureMask | ButtonPressMask | StructureNotifyMask;
  unsigned width = SlotSide(icon.Pixels.Width()), height = SlotSide(icon.Pixels.Height());
  Window window = XCreateWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, CopyFromParent,
                                InputOutput, CopyFromParent, CWBackPixmap | CWEventMask, &attributes);
  // Trays size their slot after the icon's size hints.
  XSizeHints hints{};
  hints.flags = PMinSize | PBaseSize;
  hints.min_width = hints.base_width = int(width);
  hints.min_height = hints.base_height = int(height);
  XSetWMNormalHints(display, window, &hints);
  Atom xembedInfo = AtomNamed(display, "_XEMBED_INFO");
  long info[2] = {XEMBED_VERSION, XEMBED_MAPPED};
  // Writes XEmbed version 0 with the mapped flag as two 32-bit items.
  XChangeProperty(display, window, xembedInfo, xembedInfo, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(info), 2);
  return window;
}

void SendDockRequest(Display* display, Window manager, Window icon) {
  XEvent event{};
  // In the system-tray message, l[0] is a timestamp, l[1] the opcode and l[2] the window to dock;
  // the message is sent to the manager window itself.
  event.xclient.type = ClientMessage;
  event.xclient.window = manager;
  event.xclient.message_type = AtomNamed(display, "_NET_SYSTEM_TRAY_OPCODE");
  event.xclient.format = 32;
  event.xclient.data.l[0] = CurrentTime;
  event.xclient.data.l[1] = SYSTEM_TRAY_REQUEST_DOCK;
  event.xclient.data.l[2] = long(icon);
  XSendEvent(display, manager, False, NoEventMask, &event);
}

// Source over destination, both opaque after the operation.
TPixel BlendOver(TPixel dst, TPixel src) {
  unsigned alpha = src >> 24;
  auto channel = [&](int shift) {
    unsigned s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    // A rounded weighted mean per channel: red 255 at alpha 128 over red 0 gives (255*128+127)/255
    // = 128.
    return TPixel((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
  };
  return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

// Where the icon goes in a window of `size`: centred, shrunk to fit when larger.
TRect IconPlacement(const TSurface& icon, TSize size) {
  int width = icon.Width(), height = icon.Height();
  // Shrinking keeps the aspect ratio by scaling the longer side to the window's shorter side. A
  // 64x32 icon in a 22x22 window becomes 22x11, placed at (0,5).
  if (width > size.cx || height > size.cy) {
    int side = std::min(size.cx, size.cy);
    int longest = std::max(width, height);
    // std::max(1, ...) keeps a very thin icon at least one pixel wide and one pixel high.
    width = std::max(1, width * side / longest);
    height = std::max(1, height * side / longest);
  }
  return TRect::FromSize((size.cx - width) / 2, (size.cy - height) / 2, width, height);
}

void BlendIcon(const TSurface& icon, XImage& image) {
  TX11ImagePixels pixels(image);
  TRect place = IconPlacement(icon, {image.width, image.height});
  for (int y = 0; y < place.Height(); ++y) {
    // Nearest-neighbour sampling: when 32 source rows map to 11, row 10 reads source row 10*32/11
    // = 29.
    const TPixel* source = icon.Row(y * icon.Height() / place.Height());
    for (int x = 0; x < place.Width(); ++x) {
      TPixel p = source[x * icon.Width() / place.Width()];
      int dx = place.Left + x, dy = place.Top + y;
      // Fully transparent pixels are skipped, so the tray background read from the window stays.
      if ((p >> 24) != 0) pixels.Write(dx, dy, BlendOver(pixels.Read(dx, dy), p));
    }
  }
}

}  // namespace

std::unique_ptr<TX11TrayIcon> TX11TrayIcon::Dock(_XDisplay* display, uint32_t id, const TIconImage& icon,
                                                 const std::u16string& tip) {
  // One trap covers the whole docking, including the nested trap in SetTip.
  TX11ErrorTrap trap(display);
  Window manager = TrayManager(display);
  if (manager == None) return nullptr;
  Window window = CreateIconWindow(display, icon);
  std::unique_ptr<TX11TrayIcon> result(new TX11TrayIcon(display, window, id, icon));
  result->SetTip(tip);
  SendDockRequest(display, manager, window);
  // Returning null drops result, and its destructor destroys the window created above.
  if (trap.Failed()) return nullptr;
  return result;
}

TX11TrayIcon::TX11TrayIcon(_XDisplay* display, unsigned long window, uint32_t id, const TIconImage& icon)
    : FDisplay(display), FWindow(window), FId(id), FIcon(icon) {}

TX11TrayIcon::~TX11TrayIcon() {
  TX11ErrorTrap trap(FDisplay);
  // If the window is already gone, the trap counts the error so it does not reach the earlier
  // handler.
  XDestroyWindow(FDisplay, FWindow);
}

void TX11TrayIcon::SetIcon(const TIconImage& icon) {
  FIcon = icon;
  Paint();
}

void TX11TrayIcon::SetTip(const std::u16string& tip) {
  std::string utf8 = Utf16ToUtf8(tip);
  TX11ErrorTrap trap(FDisplay);
  // Trays that show a tip read the window's name.
  XChangeProperty(FDisplay, FWindow, AtomNamed(FDisplay, "_NET_WM_NAME"), AtomNamed(FDisplay, "UTF8_STRING"), 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(utf8.data()), int(utf8.size()));
  // Also sets WM_NAME and WM_ICON_NAME, for trays that read those instead.
  Xutf8SetWMProperties(FDisplay, FWindow, utf8.c_str(), utf8.c_str(), nullptr, 0, nullptr, nullptr, nullptr);
}

bool TX11TrayIcon::HandleEvent(const _XEvent& event, TInputSink& sink) {
  // Events for other windows are left to other icons. Any event for this window is claimed,
  // including types ignored below.
  if (event.xany.window != FWindow) return false;
  switch (event.type) {
    case Expose:
      // Only the last Expose of a series repaints, so a burst of exposures paints once.
      if (event.xexpose.count == 0) Paint();
      break;
    case ConfigureNotify:  // the tray gave the icon another size: centre it again
      Paint();
      break;
    case ButtonPress:
      Clicked(event.xbutton.button, event.xbutton.time, sink);
      break;
    case ReparentNotify:
      // Back on the root window: the tray manager has gone, keep the icon out of sight.
      if (event.xreparent.parent == DefaultRootWindow(FDisplay)) {
        TX11ErrorTrap trap(FDisplay);
        XUnmapWindow(FDisplay, FWindow);
      }
      break;
    default:
      break;
  }
  return true;
}

// The sink may remove this icon: nothing here touches it after a sink call.
void TX11TrayIcon::Clicked(unsigned button, unsigned long time, TInputSink& sink) {
  if (button == Button3) {
    sink.TrayIconEvent(FId, TMouseButton::Right, false);
    return;
  }
  if (button != Button1) return;
  // X timestamps are 32-bit, so the difference is masked. A press at $FFFFFF00 followed by one at
  // $00000064 differ by 356 ms and count as a double click.
  bool isDouble = FHasLeftPress && ((time - FLeftPressTime) & 0xFFFFFFFFu) <= DOUBLE_CLICK_MS;
  FHasLeftPress = !isDouble;  // a third press starts a new pair
  FLeftPressTime = time;
  if (isDouble) sink.TrayIconEvent(FId, TMouseButton::Left, true);
}

// Paint runs its requests inside its own trap.
void TX11TrayIcon::Paint() {
  TX11ErrorTrap trap(FDisplay);
  XWindowAttributes attributes;
  // XGetImage only reads viewable windows, so an unmapped or vanished icon window is not painted.
  if (!XGetWindowAttributes(FDisplay, FWindow, &attributes) || attributes.map_state != IsViewable) return;
  // Clearing redraws the parent-relative background, which is then read back as the base for
  // blending.
  XClearWindow(FDisplay, FWindow);
  if (FIcon.Pixels.IsEmpty()) return;
  XImage* image = XGetImage(FDisplay, FWindow, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                            AllPlanes, ZPixmap);
  if (image == nullptr) return;
  // The image has the window's current size, so after a ConfigureNotify the icon is centred in the
  // new size.
  BlendIcon(FIcon.Pixels, *image);
  XPutImage(FDisplay, FWindow, DefaultGC(FDisplay, DefaultScreen(FDisplay)), image, 0, 0, 0, 0,
            unsigned(attributes.width), unsigned(attributes.height));
  XDestroyImage(image);
}
