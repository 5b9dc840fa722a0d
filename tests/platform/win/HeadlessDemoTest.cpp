// A whole picture from the headless display: a top-level window with the
// classic frame and caption, a child with a client edge and a native vertical
// scroll bar, and a line of Chinese text. Saved in the test output folder for
// people to look at.
#include "GlyphInk.h"
#include "TestOutput.h"
#include "WinTestSupport.h"

#include "platform/gfx/Font.h"
#include "platform/gfx/SystemColors.h"
#include "platform/gfx/TextFormat.h"

namespace {

constexpr TRect kFrameBounds{100, 80, 620, 440};

HFONT ChineseFont() {
  TLogFont font;
  font.FaceName = "幼圆";
  font.Height = -20;
  font.CharSet = GB2312_CHARSET;
  return CreateFontIndirect(font);
}

TTestHandler PaintText(std::u16string text, HFONT font, TPoint at) {
  return [=](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m != WM_PAINT) return std::nullopt;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(h, paint);
    dc->SelectFont(font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->TextOut(at.X, at.Y, text);
    EndPaint(h, paint);
    return 0;
  };
}

class HeadlessDemo : public TWinTest {};

TEST_F(HeadlessDemo, ClassicFrameScrollBarAndChineseText) {
  const HFONT font = ChineseFont();
  HWND frame = TopLevel(kFrameBounds, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        PaintText(u"你好，世界！粵語拼音 nei5 hou2", font, {20, 260}));
  SetWindowText(frame, u"Kelvaro headless demo");
  HWND list = Child(frame, {20, 20, 320, 240}, WS_CHILD | WS_VISIBLE | WS_VSCROLL, PaintText(u"第一行 line one", font, {6, 6}),
                    WS_EX_CLIENTEDGE);
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  info.nMax = 99;
  info.nPage = 25;
  info.nPos = 30;
  SetScrollInfo(list, SB_VERT, info, true);
  const TSurface screen = Driver.Screenshot();
  SaveTestScreenshot(screen);

  // The frame: a raised outer edge, the active caption's gradient, the client in the window colour.
  const TPoint o = kFrameBounds.TopLeft();
  EXPECT_EQ(ScreenColor(screen, o + TPoint{0, 100}), GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(ScreenColor(screen, o + TPoint{1, 100}), GetSysColor(COLOR_3DHILIGHT));
  EXPECT_EQ(ScreenColor(screen, o + TPoint{kFrameBounds.Width() - 1, 100}), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(ScreenColor(screen, o + TPoint{4, 10}), GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(ScreenColor(screen, o + TPoint{10, 200}), GetSysColor(COLOR_WINDOW));

  // The child's vertical bar: arrow buttons in the face colour at both ends, the thumb between.
  SCROLLBARINFO bar;
  ASSERT_TRUE(GetScrollBarInfo(list, OBJID_VSCROLL, bar));
  EXPECT_EQ(ScreenColor(screen, bar.rcScrollBar.TopLeft() + TPoint{3, 3}), GetSysColor(COLOR_3DFACE));
  EXPECT_EQ(ScreenColor(screen, {bar.rcScrollBar.Left + 3, bar.rcScrollBar.Top + bar.xyThumbTop + 3}),
            GetSysColor(COLOR_3DFACE));

  // The Chinese line shows its glyphs, black on the window colour.
  EXPECT_TRUE(ShowsGlyphs(screen, OnScreen(frame, {20, 260}), font, u"你好，世界！粵語拼音", 0xFF000000,
                          PixelFromColorRef(GetSysColor(COLOR_WINDOW))));
}

}  // namespace
