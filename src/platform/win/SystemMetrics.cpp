/*
 * Supplies fixed classic window-look sizes for the SM_* metric indices and the classic non-client
 * metrics and fonts. SystemMetric answers the screen-dependent indices from the screen size and
 * work area it is given, and hands every other index to ClassicMetric. Some classic constants are
 * shared with ClassicNonClientMetrics so the two answers agree, for example the 17-pixel
 * scroll-bar size. Nothing here keeps state, so the functions can be called in any order.
 */
#include "platform/win/SystemMetrics.h"

namespace {

// The classic window look: 4-pixel sizing frames, 19-pixel captions, 17-pixel scroll bars.
constexpr int kScrollBarSize = 17;
constexpr int kCaptionHeight = 19;
constexpr int kSmallCaptionHeight = 15;
constexpr int kCaptionButtonSize = 18;

// Looks up a metric that does not depend on the display, and returns 0 for an index it does not
// list.
int ClassicMetric(int index) {
  switch (index) {
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL:
    case SM_CYVTHUMB: case SM_CXHTHUMB:
      return kScrollBarSize;
    case SM_CYCAPTION: return kCaptionHeight;
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 19;
    case SM_MOUSEPRESENT: case SM_MOUSEWHEELPRESENT: case SM_CMONITORS: return 1;
    case SM_CXMIN: case SM_CXMINTRACK: return 112;
    case SM_CYMIN: case SM_CYMINTRACK: return 27;
    case SM_CXSIZE: case SM_CYSIZE: case SM_CXMENUSIZE: case SM_CYMENUSIZE: return kCaptionButtonSize;
    case SM_CXFRAME: case SM_CYFRAME: return 4;
    case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: return 4;
    case SM_CXICONSPACING: case SM_CYICONSPACING: return 75;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXMINSPACING: case SM_CXMINIMIZED: return 160;
    case SM_CYMINSPACING: case SM_CYMINIMIZED: return 24;
    case SM_CXSMICON: case SM_CYSMICON: return 16;
    case SM_CYSMCAPTION: return kSmallCaptionHeight;
    case SM_CXSMSIZE: return 12;
    case SM_CYSMSIZE: return 14;
    case SM_CXDRAG: case SM_CYDRAG: return 4;
    case SM_CXMENUCHECK: case SM_CYMENUCHECK: return 13;
    default: return 0;
  }
}

// Builds a Tahoma font with a height of -11 and the given weight, leaving the other TLogFont
// fields at their defaults.
TLogFont ClassicFont(int weight) {
  TLogFont font;
  font.FaceName = "Tahoma";
  font.Height = -11;
  font.Weight = weight;
  return font;
}

}  // namespace

// For example, take a 1024x768 screen whose work area is 1024x738. SM_CXSCREEN gives 1024,
// SM_CYFULLSCREEN gives 738 - 19 = 719, SM_CXMAXTRACK gives 1036, and SM_CXMAXIMIZED gives 1024 +
// 2*4 = 1032. Every other index falls through to ClassicMetric.
int SystemMetric(int index, TSize screen, const TRect& workArea) {
  switch (index) {
    case SM_CXSCREEN: case SM_CXVIRTUALSCREEN: return screen.cx;
    case SM_CYSCREEN: case SM_CYVIRTUALSCREEN: return screen.cy;
    case SM_CXFULLSCREEN: return workArea.Width();
    // The work area's height less one caption height.
    case SM_CYFULLSCREEN: return workArea.Height() - kCaptionHeight;
    case SM_CXMAXTRACK: return screen.cx + 12;
    case SM_CYMAXTRACK: return screen.cy + 12;
    // A maximised window's frame lies just outside the work area.
    case SM_CXMAXIMIZED: return workArea.Width() + 2 * ClassicMetric(SM_CXFRAME);
    case SM_CYMAXIMIZED: return workArea.Height() + 2 * ClassicMetric(SM_CYFRAME);
    default: return ClassicMetric(index);
  }
}

// Caption and small-caption fonts are bold; the menu, status and message fonts are normal weight.
NONCLIENTMETRICS ClassicNonClientMetrics() {
  NONCLIENTMETRICS m;
  m.iBorderWidth = 1;
  m.iScrollWidth = kScrollBarSize;
  m.iScrollHeight = kScrollBarSize;
  m.iCaptionWidth = kCaptionButtonSize;
  m.iCaptionHeight = kCaptionButtonSize;
  m.lfCaptionFont = ClassicFont(FW_BOLD);
  m.iSmCaptionWidth = 12;
  // 15 - 1 = 14, which matches SM_CYSMSIZE, just as iSmCaptionWidth's 12 matches SM_CXSMSIZE.
  m.iSmCaptionHeight = kSmallCaptionHeight - 1;
  m.lfSmCaptionFont = ClassicFont(FW_BOLD);
  m.iMenuWidth = kCaptionButtonSize;
  m.iMenuHeight = kCaptionButtonSize;
  m.lfMenuFont = ClassicFont(FW_NORMAL);
  m.lfStatusFont = ClassicFont(FW_NORMAL);
  m.lfMessageFont = ClassicFont(FW_NORMAL);
  return m;
}
