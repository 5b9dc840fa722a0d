// The classic frame on a real (headless) window: client area, hit codes
// through WM_NCHITTEST, caption buttons by mouse, the system menu's items.
#include "FrameFixture.h"

#include "frame/FrameStrings.h"

#include "platform/gfx/Color.h"
#include "platform/gfx/SystemColors.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/WinApi.h"

namespace {

std::vector<std::u16string> Captions(const TLuCustomItem& root) {
  std::vector<std::u16string> captions;
  for (int i = 0; i < root.Count(); ++i) captions.push_back(root.Items(i)->Caption());
  return captions;
}

}  // namespace

TEST_F(TFrameTest, ClassicFrameTakesTheSystemMetricsBorders) {
  auto* frame = Dress<TLuCustomForm>();
  const TRect bounds = frame->GetClientBounds();
  EXPECT_EQ(Form->ClientWidth(), bounds.Width());
  EXPECT_EQ(Form->ClientHeight(), bounds.Height());
  EXPECT_EQ(ColorAt(150, 100), FormColor);
  // The caption band is painted with the active caption gradient's first colour at its left end.
  EXPECT_EQ(ColorAt(bounds.Left, bounds.Top - 2), GetSysColor(COLOR_ACTIVECAPTION)) << "caption";
  SaveWindow("ClassicActive");
}

TEST_F(TFrameTest, HitCodesFollowDraggingSettings) {
  auto* frame = Dress<TLuCustomForm>();
  auto hit = [&](int x, int y) { return SendMessage(Form->Handle(), WM_NCHITTEST, 0, MAKELPARAM(At(x, y).X, At(x, y).Y)); };
  EXPECT_EQ(hit(150, 10), HTCAPTION);
  EXPECT_EQ(hit(1, 1), HTTOPLEFT);
  frame->GetDragging()->SetMoveable(false);
  EXPECT_EQ(hit(150, 10), HTCLIENT);
  frame->GetDragging()->SetSizeable(false);
  EXPECT_EQ(hit(1, 1), HTCLIENT);
  EXPECT_EQ(hit(150, 100), HTCLIENT);
}

TEST_F(TFrameTest, CaptionButtonsActOnReleaseOverThemselves) {
  auto* frame = Dress<TLuCustomForm>();
  const TRect roll = frame->GetCaptionButtonRect(kbiRollup);
  const TPoint center{(roll.Left + roll.Right) / 2, (roll.Top + roll.Bottom) / 2};
  // Pressed and dragged off: nothing happens.
  Driver.Drag(At(center.X, center.Y), At(150, 100));
  EXPECT_EQ(frame->GetWindowState(), kwsNormal);
  Driver.Press(At(center.X, center.Y));
  EXPECT_EQ(frame->DownCode(), khtRollButton);
  SaveWindow("ClassicRollPressed");
  Driver.Release(At(center.X, center.Y));
  EXPECT_EQ(frame->GetWindowState(), kwsRollup);
  EXPECT_EQ(Form->GetHeight(), frame->GetClientBounds().Top + 4);  // caption and bottom border
  SaveWindow("ClassicRolledUp");
  frame->Restore();
  EXPECT_EQ(Form->GetHeight(), 200);
}

TEST_F(TFrameTest, SystemMenuItemsFollowTheWindowState) {
  auto* frame = Dress<TLuCustomForm>();
  frame->CreateSysMenu();
  EXPECT_EQ(Captions(*frame->SysMenuRoot()),
            (std::vector<std::u16string>{u"最小化", u"最大化", u"上卷", u"隐藏", u"-", u"关闭"}));
  EXPECT_EQ(frame->SysMenuRoot()->Items(5)->ShortCutText(), u"Alt+F4");

  frame->Rollup();
  frame->CreateSysMenu();
  EXPECT_EQ(Captions(*frame->SysMenuRoot()),
            (std::vector<std::u16string>{u"还原", u"最小化", u"最大化", u"隐藏", u"-", u"关闭"}));

  frame->MinToTray();
  frame->SysMenu();
  EXPECT_TRUE(frame->SysMenuRoot()->IsTrayMenu());
  EXPECT_EQ(Captions(*frame->SysMenuRoot()), (std::vector<std::u16string>{u"还原", u"-", u"关闭"}));

  frame->SetBorderIcons({kbiMinimize});
  frame->CreateSysMenu();
  EXPECT_EQ(Captions(*frame->SysMenuRoot()), (std::vector<std::u16string>{u"还原"}));
}

TEST_F(TFrameTest, SystemMenuItemsRunTheirOperations) {
  auto* frame = Dress<TLuCustomForm>();
  frame->CreateSysMenu();
  frame->SysMenuRoot()->Items(1)->Click();  // maximise
  EXPECT_EQ(frame->GetWindowState(), kwsMaximized);
  frame->CreateSysMenu();
  EXPECT_EQ(frame->SysMenuRoot()->Items(0)->Caption(), u"还原");
  frame->SysMenuRoot()->Items(0)->Click();
  EXPECT_EQ(frame->GetWindowState(), kwsNormal);
  EXPECT_EQ(Form->BoundsRect(), (TRect{40, 30, 340, 230}));
}

TEST_F(TFrameTest, ShadowReducesTheFrameAndWidensTheShape) {
  auto* frame = Dress<TLuCustomForm>();
  frame->GetShadow()->SetEnabled(true);
  Form->SetBounds(40, 30, 310, 210);
  EXPECT_EQ(frame->FrameSize(), (TSize{306, 206}));
  TRegion shape;
  ASSERT_NE(GetWindowRgn(Form->Handle(), shape), RGN_ERROR);
  EXPECT_EQ(shape, TRegion(TRect{0, 0, 306, 206}).Union(TRegion(TRect{4, 4, 310, 210})));
  frame->Maximize();
  EXPECT_EQ(frame->FrameSize(), frame->WindowSize());
}

// Columns of the caption band holding caption-text pixels, with the lowest and
// highest row each column has them in.
struct TTextColumns {
  int Last = -1;
  std::vector<std::pair<int, int>> Rows;  // per column: first and last text row, or (-1, -1)
};

TTextColumns CaptionText(const TSurface& window, const TRect& caption) {
  const COLORREF text = GetSysColor(COLOR_CAPTIONTEXT);
  TTextColumns columns;
  columns.Rows.assign(size_t(window.Width()), {-1, -1});
  for (int x = caption.Left; x < caption.Right; ++x)
    for (int y = caption.Top; y < caption.Bottom; ++y) {
      const COLORREF c = ColorRefFromPixel(window.GetPixel(x, y));
      const bool near = std::abs(int(GetRValue(c)) - int(GetRValue(text))) < 24 &&
                        std::abs(int(GetGValue(c)) - int(GetGValue(text))) < 24 &&
                        std::abs(int(GetBValue(c)) - int(GetBValue(text))) < 24;
      if (!near) continue;
      auto& rows = columns.Rows[size_t(x)];
      if (rows.first < 0) rows.first = y;
      rows.second = y;
      columns.Last = x;
    }
  return columns;
}

TEST_F(TFrameTest, LongCaptionsEndInDotsAndLeaveTheButtonsAlone) {
  auto* frame = Dress<TLuCustomForm>();
  const TRect client = frame->GetClientBounds();
  // The band left of the buttons (their faces have white highlights of their own).
  const TRect caption{client.Left, 4, frame->GetCaptionButtonRect(kbiTray).Left - 1, client.Top};
  // Room: the frame width less the left border and one button height per
  // shown icon plus one (6 x 18); the text starts after the icon's square and 2 pixels.
  const int textLeft = client.Left + caption.Height() + 2;
  const int room = 300 - client.Left - 6 * 18;

  frame->SetCaption(u"HHH");
  TTextColumns shortText = CaptionText(SaveWindow("ClassicShortCaption"), caption);
  ASSERT_GT(shortText.Last, textLeft);
  // How tall the stems of "H" are.
  int glyphHeight = 0;
  for (const auto& [top, bottom] : shortText.Rows)
    if (top >= 0) glyphHeight = std::max(glyphHeight, bottom - top);
  ASSERT_GT(glyphHeight, 6);
  // A caption that fits is drawn whole: it ends in a stem, not in dots.
  const auto [shortTop, shortBottom] = shortText.Rows[size_t(shortText.Last)];
  EXPECT_GE(shortBottom - shortTop, glyphHeight - 1);

  frame->SetCaption(std::u16string(200, u'H'));
  TTextColumns longText = CaptionText(SaveWindow("ClassicLongCaption"), caption);
  EXPECT_EQ(frame->GetCaption(), std::u16string(200, u'H'));
  EXPECT_LT(longText.Last, textLeft + room);
  // The text ends in dots: its last columns hold only low, short runs.
  for (int x = longText.Last - 1; x <= longText.Last; ++x) {
    const auto [top, bottom] = longText.Rows[size_t(x)];
    if (top < 0) continue;
    EXPECT_LT(bottom - top, glyphHeight / 2) << x;
  }
}

TEST_F(TFrameTest, APartialEraseRepaintsOnlyItsRectangle) {
  auto* frame = Dress<TLuCustomForm>();
  for (TLuFormPerformance mode : {ksfpNoBuffer, ksfpDoubleBuffer}) {
    frame->SetPerformance(mode);
    const COLORREF color = mode == ksfpNoBuffer ? RGB(200, 0, 200) : RGB(0, 0, 200);
    const COLORREF before = ColorAt(150, 100);
    Form->SetColor(TColor(color));
    ValidateRect(Form->Handle(), nullptr);  // nothing else repaints the client area
    frame->InvalidateRect({10, 10, 30, 20});
    const TRect client = frame->GetClientBounds();
    EXPECT_EQ(ColorAt(client.Left + 15, client.Top + 15), color) << mode;
    EXPECT_EQ(ColorAt(client.Left + 40, client.Top + 15), before) << mode;
  }
}

TEST_F(TFrameTest, AClassicToolWindowShowsOnlyTheCloseButton) {
  auto* frame = Dress<TLuCustomForm>();
  frame->SetBorderStyle(kbsToolWindow);
  Driver.Process();
  const TRect client = frame->GetClientBounds();
  EXPECT_EQ(client.Top, 4 + GetSystemMetrics(SM_CYSMCAPTION));
  const TRect close = frame->GetCaptionButtonRect(kbiClose);
  ASSERT_FALSE(close.IsEmpty());
  // The close button is a button face; where a standard frame has its other
  // buttons, the tool window's caption shows no face at all.
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(ColorAt(close.Left + 2, close.Top + 2), face);
  for (int x = close.Left - 60; x < close.Left - 2; x += 3)
    EXPECT_NE(ColorAt(x, close.Top + 2), face) << x;
  SaveWindow("ClassicToolWindow");
}

TEST_F(TFrameTest, StateRectanglesFollowTheWorkArea) {
  auto* frame = Dress<TLuCustomForm>();
  const int border = frame->GetClientBounds().Left;
  // The side borders of a maximised classic frame lie outside the screen.
  EXPECT_EQ(frame->GetMaximizedRect(), (TRect{-border, -border, 1280 + border, 800 + border}));
  const TRect client = frame->GetClientBounds();
  const int strip = client.Top + (200 - client.Bottom);
  EXPECT_EQ(frame->GetMinimizedRect(), (TRect{0, 800 - strip, GetSystemMetrics(SM_CXMINIMIZED), 800}));
  EXPECT_EQ(frame->GetRollupRect(), (TRect{40, 30, 340, 30 + strip}));
  frame->Maximize();
  EXPECT_EQ(Form->BoundsRect(), frame->GetMaximizedRect());
}
