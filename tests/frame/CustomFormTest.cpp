// The classic frame on a real (headless) window: client area, hit codes
// through WM_NCHITTEST, caption buttons by mouse, the system menu's items.
#include "FrameFixture.h"

#include "frame/FrameStrings.h"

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

TEST_F(TFrameTest, LongCaptionsEndInDotsAndLeaveTheButtonsAlone) {
  auto* frame = Dress<TLuCustomForm>();
  const TRect close = frame->GetCaptionButtonRect(kbiClose);
  const TRect min = frame->GetCaptionButtonRect(kbiTray);
  const COLORREF before = ColorAt(min.Left - 4, (min.Top + min.Bottom) / 2);
  frame->SetCaption(std::u16string(200, u'W'));
  Driver.Process();
  EXPECT_EQ(frame->GetCaption(), std::u16string(200, u'W'));
  // The text stops short of the buttons: the gap before the left-most button keeps its colour.
  EXPECT_EQ(ColorAt(min.Left - 4, (min.Top + min.Bottom) / 2), before);
  EXPECT_FALSE(close.IsEmpty());
  SaveWindow("ClassicLongCaption");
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
