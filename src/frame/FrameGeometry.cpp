/*
 * Computes the classic frame's layout from a TFrameShape alone. ClassicClientBounds insets the
 * frame by the border width and caption band. ClassicCaptionButtonRect places buttons right to
 * left in the strip above the client area, and ClassicHitTest combines caption, button and border
 * zones into one frame hit code. PlatformHitCode turns that code into a WM_NCHITTEST answer under
 * the move and size rules. No state is kept: each function reads only its arguments, and
 * FromSystem reads the system metrics.
 */
#include "frame/FrameGeometry.h"

#include "platform/win/Messages.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/WinApi.h"

#include <array>

TFrameMetrics TFrameMetrics::FromSystem() {
  // The values are listed in field order: FrameWidth, CaptionHeight, SmallCaptionHeight,
  // ButtonHeight.
  return {GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CYSMCAPTION),
          GetSystemMetrics(SM_CYSIZE)};
}

int CaptionBandHeight(const TFrameShape& shape) {
  switch (shape.BorderStyle) {
    case kbsStandard: return shape.Metrics.CaptionHeight;
    case kbsToolWindow: return shape.Metrics.SmallCaptionHeight;
    case kbsNone: return 0;
  }
  // A border style outside the three known ones has no caption band.
  return 0;
}

TRect ClassicClientBounds(const TFrameShape& shape) {
  TRect bounds{0, 0, shape.FrameSize.cx, shape.FrameSize.cy};
  if (shape.BorderStyle == kbsNone) return bounds;
  const int f = shape.Metrics.FrameWidth;
  bounds.Left += f;
  bounds.Right -= f;
  bounds.Bottom -= f;
  // The top has no separate border inset; the caption band sits directly under the frame width.
  // With F = 4, Hc = 23 and a 300×200 standard frame, the bounds are {4,27,296,196}.
  bounds.Top = f + CaptionBandHeight(shape);
  return bounds;
}

TRect ClassicCaptionButtonRect(const TFrameShape& shape, TLuBorderIcon icon) {
  if (!shape.BorderIcons.Contains(icon)) return {};
  const TRect client = ClassicClientBounds(shape);
  // Buttons live in a strip that spans the client's width, from one pixel below the frame width
  // down to the client's top. The system-menu icon is a square of the strip's height at its left.
  const TRect strip{client.Left, shape.Metrics.FrameWidth + 1, client.Right, client.Top};
  const int h = strip.Height();
  if (icon == kbiSystemMenu) return {strip.Left, strip.Top, strip.Left + h, strip.Bottom};

  // With F = 4, Hc = 23 and width 300, the strip is {4,5,296,27}, h = 22, and buttons are 20×18.
  // Close sits at x = 296 − 20 − 2 = 274, i.e. {274,7,294,25}, and x then moves to 252.
  const int width = h - 2, height = h - 4;
  auto at = [&](int x) { return TRect{x, strip.Top + 2, x + width, strip.Top + 2 + height}; };
  const bool minimized = shape.WindowState == kwsMinimized;
  const TLuBorderIcons& icons = shape.BorderIcons;
  int x = strip.Right - width - 2;
  if (icon == kbiClose) return at(x);
  if (icons.Contains(kbiClose)) x -= width + 2;
  // Tool windows show no button but close.
  if (shape.BorderStyle == kbsToolWindow) return {};
  // Right to left: each shown button takes x, and x moves past it.
  struct TSlot {
    TLuBorderIcon Icon;
    bool Shown;
    int ExtraGap;
  };
  // From the right: maximize, minimize, rollup (2 extra pixels of gap), then tray. Continuing the
  // example: maximize at 252, minimize at 232, rollup at 210, tray at 190. While minimised, only
  // minimize stays.
  const std::array<TSlot, 4> slots{{{kbiMaximize, !minimized, 0},
                                    {kbiMinimize, true, 0},
                                    {kbiRollup, !minimized, 2},
                                    {kbiTray, !minimized, 0}}};
  for (const TSlot& slot : slots) {
    // A hidden slot takes no space and answers empty for its own icon.
    if (!slot.Shown || !icons.Contains(slot.Icon)) {
      if (slot.Icon == icon) return {};
      continue;
    }
    x -= slot.ExtraGap;
    if (slot.Icon == icon) return at(x);
    x -= width;
  }
  // Help goes 2 pixels left of the remaining x (168 in the example), and only while neither rolled
  // up nor minimised.
  if (icon == kbiHelp && shape.WindowState != kwsRollup && !minimized) return at(x - 2);
  return {};
}

namespace {

// Above the caption band, below the client area, left or right of it: the
// edge or the corner, with corners 20 pixels long on every side.
TLuHitTest BorderZone(const TFrameShape& shape, const TRect& client, TPoint p) {
  // The tests run in order and later ones win: the left and right zones override top and bottom.
  // The top zone is the border above the caption band, i.e. Y below the frame width. For w = 300
  // the left corners cover X 0 to 19 and the right ones X 281 upward.
  const int w = shape.FrameSize.cx, h = shape.FrameSize.cy;
  TLuHitTest hit = khtClient;
  if (p.Y < client.Top - CaptionBandHeight(shape)) hit = p.X <= 19 ? khtTopLeft : p.X > w - 20 ? khtTopRight : khtTop;
  if (client.Bottom < p.Y && p.Y < h)
    hit = p.X <= 19 ? khtBottomLeft : p.X > w - 20 ? khtBottomRight : khtBottom;
  if (p.X < client.Left) hit = p.Y <= 19 ? khtTopLeft : p.Y > h - 20 ? khtBottomLeft : khtLeft;
  if (client.Right < p.X && p.X < w) hit = p.Y <= 19 ? khtTopRight : p.Y > h - 20 ? khtBottomRight : khtRight;
  return hit;
}

}  // namespace

TLuHitTest ClassicHitTest(const TFrameShape& shape, TPoint point) {
  const TRect client = ClassicClientBounds(shape);
  TLuHitTest hit = khtClient;
  // A point above the client area and inside the frame width is caption. A button whose rectangle
  // holds the point overrides it, and a later icon in `order` would win if rectangles overlapped.
  if (point.Y < client.Top && point.X < shape.FrameSize.cx) hit = khtCaption;
  static constexpr std::array<TLuBorderIcon, 7> order{kbiSystemMenu, kbiClose, kbiMinimize, kbiMaximize,
                                                       kbiHelp,       kbiRollup, kbiTray};
  for (TLuBorderIcon icon : order)
    if (ClassicCaptionButtonRect(shape, icon).Contains(point)) hit = HitTestOfIcon(icon);
  const TLuWindowState state = shape.WindowState;
  // Maximised, minimised or rolled-up windows get no border zones, so they cannot be sized from
  // the edges.
  if (state == kwsMaximized || state == kwsMinimized || state == kwsRollup) return hit;
  const TLuHitTest border = BorderZone(shape, client, point);
  // A border zone takes precedence over the caption or a button.
  return border != khtClient ? border : hit;
}

TLuHitTest HitTestOfIcon(TLuBorderIcon icon) {
  switch (icon) {
    case kbiClose: return khtCloseButton;
    case kbiSystemMenu: return khtSysMenuButton;
    case kbiMinimize: return khtMinButton;
    case kbiMaximize: return khtMaxButton;
    case kbiHelp: return khtHelpButton;
    case kbiRollup: return khtRollButton;
    case kbiTray: return khtTrayButton;
  }
  // Any icon outside the switch maps to the client.
  return khtClient;
}

TLuHitTest HitTestOfKind(TLuKind kind) {
  switch (kind) {
    case skCaption:
    // Caption and title objects both move the window. A system-button object maps to khtNonClient,
    // which PlatformHitCode answers with HTBORDER. All other kinds are client.
    case skTitle: return khtCaption;
    case skTop: return khtTop;
    case skLeft: return khtLeft;
    case skRight: return khtRight;
    case skBottom: return khtBottom;
    case skTopLeft: return khtTopLeft;
    case skTopRight: return khtTopRight;
    case skBottomLeft: return khtBottomLeft;
    case skBottomRight: return khtBottomRight;
    case skSysButton: return khtNonClient;
    default: return khtClient;
  }
}

int PlatformHitCode(TLuHitTest hit, const THitRules& rules) {
  // Sizing needs Sizeable and a window that is not maximised. Edge and corner codes answer
  // HTCLIENT without it, and the caption answers HTCLIENT when not Moveable.
  const bool sizing = rules.Sizeable && rules.WindowState != kwsMaximized;
  switch (hit) {
    case khtCaption: return rules.Moveable ? HTCAPTION : HTCLIENT;
    case khtLeft: return sizing ? HTLEFT : HTCLIENT;
    case khtTop: return sizing ? HTTOP : HTCLIENT;
    case khtRight: return sizing ? HTRIGHT : HTCLIENT;
    case khtBottom: return sizing ? HTBOTTOM : HTCLIENT;
    case khtTopLeft: return sizing ? HTTOPLEFT : HTCLIENT;
    case khtTopRight: return sizing ? HTTOPRIGHT : HTCLIENT;
    case khtBottomLeft: return sizing ? HTBOTTOMLEFT : HTCLIENT;
    case khtBottomRight: return sizing ? HTBOTTOMRIGHT : HTCLIENT;
    case khtBorder:
    case khtRollButton:
    case khtTrayButton:
    case khtSysMenuButton:
    // Rollup, tray and system-menu buttons, plain border and the non-client code all answer
    // HTBORDER. Close, help, minimize and maximize get the platform's own button codes.
    case khtNonClient: return HTBORDER;
    case khtCloseButton: return HTCLOSE;
    case khtHelpButton: return HTHELP;
    case khtMinButton: return HTMINBUTTON;
    case khtMaxButton: return HTMAXBUTTON;
    case khtClient: return HTCLIENT;
  }
  return HTCLIENT;
}
