// The dressed memo and scroll box: the in-place toolkit bars following the
// native ones (shown, placed, filled, hidden) and scrolling their host when
// used, the plain and skinned borders over the non-client frame, the
// background from the skin, and the holders' lifetime.
#include "SkinControlsFixture.h"
#include "ScrollTestSkin.h"

#include "controls/SkinMemo.h"
#include "controls/SkinScrollBar.h"
#include "controls/SkinScrollBox.h"

#include "skin/SkinMessages.h"

#include "platform/controls/Panel.h"
#include "platform/gfx/SystemColors.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/WinApi.h"

#include <string>

namespace {

// Each test starts from a fresh Manager made by MakeScrollSkinManager on the fixture's Form. Memos
// made by MakeMemo are unskinned until a test calls SetVestrel, and the last tests delete or
// replace that Manager.
class TDressedControlsTest : public TSkinControlsTest {
protected:
  // The scroll-bar style is set before the first Driver.Process, so queued work runs before the
  // caller looks at the holders in ScrollBarPair.
  TLuSkinMemo* MakeMemo(TRect bounds) {
    auto* memo = Make<TLuSkinMemo>(bounds);
    memo->SetScrollBars(ssVertical);
    Driver.Process();
    return memo;
  }
  static void AddLines(TCustomMemo& memo, int count) {
    for (int i = 0; i < count; ++i) memo.Lines().Add("line " + std::to_string(i));
  }
  // Where a shown native vertical bar lies, in the form's client coordinates:
  // inside the 2-pixel client edge, along the right.
  static TRect NativeVerticalBar(const TControl& host) {
    const int t = GetSystemMetrics(SM_CXVSCROLL);
    TRect b = host.BoundsRect();
    return {b.Right - 2 - t, b.Top + 2, b.Right - 2, b.Bottom - 2};
  }
  // SIF_ALL fills the range, page and position in one call, so the tests compare all of them
  // against the toolkit bar.
  static SCROLLINFO NativeInfo(TWinControl& host) {
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    GetScrollInfo(host.Handle(), SB_VERT, info);
    return info;
  }
  // The colour `shot` shows at point (x, y) of `control`'s window (its frame included).
  static COLORREF WindowColorAt(const TSurface& shot, TWinControl& control, int x, int y) {
    TRect window;
    GetWindowRect(control.Handle(), window);
    return ColorRefFromPixel(shot.GetPixel(window.Left + x, window.Top + y));
  }
  TLuVestrel* Manager = MakeScrollSkinManager(Form);
};

// The holder is parented to the Form rather than the memo, and it stays hidden while all the text
// fits.
TEST_F(TDressedControlsTest, MemoBarAppearsOverTheNativeBarWhenTheTextOutgrowsTheMemo) {
  auto* memo = MakeMemo(TRect::FromSize(20, 20, 150, 80));
  TLuInplaceScrollBar* holder = memo->ScrollBarPair().VertHolder();
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->Parent(), Form);
  EXPECT_FALSE(holder->GetVisible());

  AddLines(*memo, 30);
  Driver.Process();
  ASSERT_TRUE(holder->GetVisible());
  // The holder must cover exactly the area where the native bar would be shown.
  EXPECT_EQ(holder->BoundsRect(), NativeVerticalBar(*memo));
  SCROLLINFO native = NativeInfo(*memo);
  TLuCustomScrollBar& bar = holder->Bar();
  EXPECT_EQ(bar.GetMax(), native.nMax);
  EXPECT_EQ(bar.GetPageSize(), int(native.nPage));
  EXPECT_EQ(bar.GetPosition(), native.nPos);
  // Thirty rows numbered from 0 give a maximum of 29.
  EXPECT_EQ(bar.GetMax(), 29);
  EXPECT_FALSE(memo->ScrollBarPair().HorzHolder()->GetVisible());

  // The caret went to the end: the view and the bar followed.
  EXPECT_GT(memo->TopRow(), 0);
  EXPECT_EQ(bar.GetPosition(), memo->TopRow());

  // The bar is what the screen shows there: its down button, plain.
  TSurface shot = Shot();
  TRect down = bar.GetRightBottomBtnRect();
  // One pixel in from the corner of the down button is the classic light edge, so the bar is drawn
  // plain without a skin.
  EXPECT_EQ(ColorAt(shot, bar, down.Left + 1, down.Top + 1), GetSysColor(COLOR_BTNHIGHLIGHT));

  // Once the text is gone the native bar hides, and the holder hides with it.
  memo->Clear();
  Driver.Process();
  EXPECT_FALSE(holder->GetVisible());
}

TEST_F(TDressedControlsTest, HorizontalMemoBarFollowsALongLine) {
  auto* memo = MakeMemo(TRect::FromSize(20, 20, 150, 80));
  // With word wrap off the 80-character row stays one row wider than the memo. Switching to
  // ssHorizontal also keeps the vertical holder hidden.
  memo->SetWordWrap(false);
  memo->SetScrollBars(ssHorizontal);
  Driver.Process();
  TLuInplaceScrollBar* holder = memo->ScrollBarPair().HorzHolder();
  EXPECT_FALSE(holder->GetVisible());
  memo->Lines().Add(std::string(80, 'x'));
  // The caret at the start keeps the view scrolled fully left, so the click below has room to move
  // it right.
  memo->SetSelStart(0);
  Driver.Process();
  ASSERT_TRUE(holder->GetVisible());
  const int t = GetSystemMetrics(SM_CYHSCROLL);
  TRect b = memo->BoundsRect();
  // This mirrors NativeVerticalBar along the bottom. With bounds (20, 20, 170, 100) it gives (22,
  // 98 - t, 168, 98), running between the side edges.
  EXPECT_EQ(holder->BoundsRect(), (TRect{b.Left + 2, b.Bottom - 2 - t, b.Right - 2, b.Bottom - 2}));
  TLuCustomScrollBar& bar = holder->Bar();
  EXPECT_EQ(bar.GetKind(), sbHorizontal);
  EXPECT_FALSE(memo->ScrollBarPair().VertHolder()->GetVisible());
  SCROLLINFO native;
  native.fMask = SIF_ALL;
  GetScrollInfo(memo->Handle(), SB_HORZ, native);
  EXPECT_EQ(bar.GetMax(), native.nMax);
  EXPECT_EQ(bar.GetPageSize(), int(native.nPage));

  TRect right = bar.GetRightBottomBtnRect();
  // A click on the right button must move the native position, and the toolkit bar must report the
  // same value.
  Driver.Click(At(bar, right.Left + 5, right.Top + 5));
  GetScrollInfo(memo->Handle(), SB_HORZ, native);
  EXPECT_GT(native.nPos, 0);
  EXPECT_EQ(bar.GetPosition(), native.nPos);
}

TEST_F(TDressedControlsTest, UsingTheMemoBarScrollsTheText) {
  auto* memo = MakeMemo(TRect::FromSize(20, 20, 150, 80));
  // Forty rows with the caret put back at the start leaves the view at row 0 and room to scroll
  // down.
  AddLines(*memo, 40);
  memo->SetSelStart(0);
  Driver.Process();
  ASSERT_EQ(memo->TopRow(), 0);
  TLuCustomScrollBar& bar = memo->ScrollBarPair().VertHolder()->Bar();

  TRect down = bar.GetRightBottomBtnRect();
  // One click on the down button scrolls by exactly one row.
  Driver.Click(At(bar, down.Left + 5, down.Top + 5));
  EXPECT_EQ(memo->TopRow(), 1);
  EXPECT_EQ(bar.GetPosition(), 1);

  // Thumb tracking carries the bar's position in the high word: the text keeps up with the slider.
  TRect slider = bar.GetSliderRect();
  // Pressing 2 pixels inside the slider's top makes sure the press lands on the slider and not on
  // the track.
  TPoint from = At(bar, slider.Left + 3, slider.Top + 2);
  Driver.Press(from);
  Driver.MoveMouse({from.X, from.Y + 20});
  EXPECT_GT(memo->TopRow(), 1);
  EXPECT_EQ(memo->TopRow(), bar.GetPosition());
  // Dragging 500 pixels down goes past the end of the track, so the position clamps to the last
  // top row.
  Driver.MoveMouse({from.X, from.Y + 500});
  Driver.Release({from.X, from.Y + 500});
  SCROLLINFO native = NativeInfo(*memo);
  // The last top row is nMax - nPage + 1. For example, with 40 rows (nMax 39) and a page of 5
  // rows, that is 35.
  EXPECT_EQ(memo->TopRow(), native.nMax - int(native.nPage) + 1);
  EXPECT_EQ(bar.GetPosition(), memo->TopRow());
}

TEST_F(TDressedControlsTest, SkinnedMemoTakesTheSkinsColourAndFrameAndSkinsItsBars) {
  auto* memo = MakeMemo(TRect::FromSize(20, 20, 150, 80));
  // The stored colour must be replaced when the skin is set.
  memo->SetColor(TColor(RGB(1, 2, 3)));  // as a layout would store it
  memo->SetVestrel(Manager);
  AddLines(*memo, 30);
  TSurface shot = Shot();
  EXPECT_EQ(memo->GetColor(), TColor(EditBack));
  // The skin's frame fills a 2-pixel ring, so (0, 0) and (1, 40) are frame and (3, 70) is the
  // background inside.
  EXPECT_EQ(WindowColorAt(shot, *memo, 0, 0), EditFrame);     // the 2-pixel ring
  EXPECT_EQ(WindowColorAt(shot, *memo, 1, 40), EditFrame);
  EXPECT_EQ(WindowColorAt(shot, *memo, 3, 70), EditBack);     // the background inside
  // The reference form of dynamic_cast throws std::bad_cast if the holder's bar is not the skinned
  // type.
  auto& bar = dynamic_cast<TLuSkinScrollBar&>(memo->ScrollBarPair().VertHolder()->Bar());
  EXPECT_TRUE(bar.UseSkin());
  EXPECT_EQ(ColorAt(shot, bar, 3, 3), ArrowNormal);

  // A skin change re-adopts the colour over whatever was set meanwhile.
  memo->SetColor(TColor(RGB(1, 2, 3)));
  // Between the two messages the memo drops its skin. The second message adopts EditBack again and
  // overwrites the RGB(1, 2, 3) set in the meantime.
  memo->Perform(WM_BEFORESKINCHANGE, WPARAM(Manager), LPARAM(Manager));
  EXPECT_FALSE(memo->UseSkin());
  memo->Perform(WM_SKINCHANGE, WPARAM(Manager), LPARAM(Manager));
  EXPECT_EQ(memo->GetColor(), TColor(EditBack));

  // The bar reference taken earlier is drawn again here, so the check shows that the bar follows
  // the memo into its disabled look.
  memo->SetEnabled(false);
  shot = Shot();
  EXPECT_EQ(WindowColorAt(shot, *memo, 0, 0), FrameDisabled);
  EXPECT_EQ(ColorAt(shot, bar, 3, 3), ArrowDisabled);
}

TEST_F(TDressedControlsTest, AManagerGoingAwayLeavesMemoAndBarsPlain) {
  auto* memo = MakeMemo(TRect::FromSize(20, 20, 150, 80));
  memo->SetVestrel(Manager);
  AddLines(*memo, 30);
  auto& bar = dynamic_cast<TLuSkinScrollBar&>(memo->ScrollBarPair().VertHolder()->Bar());
  ASSERT_EQ(bar.GetVestrel(), Manager);
  // Deleting the Manager must clear the references held by the memo, by its skin copy and by the
  // bar, with no call from the test.
  delete Manager;
  EXPECT_EQ(memo->GetVestrel(), nullptr);
  EXPECT_EQ(memo->SkinCopy(), nullptr);
  EXPECT_EQ(bar.GetVestrel(), nullptr);
  TSurface shot = Shot();
  // Without a skin the frame falls back to the system's sunken-edge colours, as in the next test.
  EXPECT_EQ(WindowColorAt(shot, *memo, 0, 0), GetSysColor(COLOR_BTNSHADOW));
  TRect down = bar.GetRightBottomBtnRect();
  EXPECT_EQ(ColorAt(shot, bar, down.Left + 3, down.Bottom - 3), GetSysColor(COLOR_BTNFACE));
}

TEST_F(TDressedControlsTest, MemoBordersPlainAndWithoutAFrame) {
  // This memo keeps its border and no skin, so it shows the system's 2-pixel sunken edge around a
  // window 100 by 60.
  auto* plain = MakeMemo(TRect::FromSize(20, 20, 100, 60));
  plain->SetColor(TColor(RGB(250, 250, 250)));
  auto* frameless = MakeMemo(TRect::FromSize(140, 20, 100, 60));
  frameless->SetBorderStyle(bsNone);
  frameless->SetVestrel(Manager);
  TSurface shot = Shot();
  EXPECT_EQ(WindowColorAt(shot, *plain, 0, 0), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(WindowColorAt(shot, *plain, 1, 1), GetSysColor(COLOR_3DDKSHADOW));
  // On the right side the light colours face out: x 99 is the outer pixel and x 98 the inner one.
  EXPECT_EQ(WindowColorAt(shot, *plain, 99, 10), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(WindowColorAt(shot, *plain, 98, 10), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(WindowColorAt(shot, *plain, 50, 30), RGB(250, 250, 250));
  // The ring lies outside a window without a frame: the background reaches its edges.
  for (TPoint p : {TPoint{0, 0}, TPoint{99, 59}, TPoint{0, 30}}) EXPECT_EQ(WindowColorAt(shot, *frameless, p.X, p.Y), EditBack);
}

// The skin is set before any rows exist, so the box's colour is checked while the holder is still
// hidden.
TEST_F(TDressedControlsTest, ScrollBoxBarAppearsWithRowsAndMovesThem) {
  auto* box = Make<TLuSkinScrollBox>(TRect::FromSize(20, 20, 150, 120));
  box->SetVestrel(Manager);
  Driver.Process();
  TLuInplaceScrollBar* holder = box->ScrollBarPair().VertHolder();
  EXPECT_FALSE(holder->GetVisible());
  EXPECT_EQ(box->GetColor(), TColor(BoxBack));

  std::vector<TPanel*> rows;
  // Ten rows of 28 pixels are 280 pixels tall, more than the box's 120, so a vertical bar is
  // needed. The rows are owned by the Form but placed in the box.
  for (int i = 0; i < 10; ++i) {
    auto* row = new TPanel(Form);
    row->SetParent(box);
    row->SetBounds(0, i * 28, 100, 28);
    rows.push_back(row);
  }
  TSurface shot = Shot();
  ASSERT_TRUE(holder->GetVisible());
  EXPECT_EQ(holder->BoundsRect(), NativeVerticalBar(*box));
  SCROLLINFO native = NativeInfo(*box);
  TLuCustomScrollBar& bar = holder->Bar();
  EXPECT_EQ(bar.GetMax(), native.nMax);
  EXPECT_EQ(bar.GetPageSize(), int(native.nPage));
  // The box scrolls in pixels, so a page equals the client height.
  EXPECT_EQ(bar.GetPageSize(), box->ClientHeight());
  EXPECT_EQ(WindowColorAt(shot, *box, 0, 0), BoxFrame);
  EXPECT_EQ(ColorAt(shot, bar, 3, 3), ArrowNormal);

  // A line step through the native line-scroll message, then a drag with the position in the high word.
  TRect down = bar.GetRightBottomBtnRect();
  Driver.Click(At(bar, down.Left + 5, down.Top + 5));
  // The box's own bar position is how far its content has moved, so row 0 sits that many pixels
  // above the top.
  int line = box->VertScrollBar().GetPosition();
  EXPECT_GT(line, 0);
  EXPECT_EQ(rows[0]->GetTop(), -line);
  TRect slider = bar.GetSliderRect();
  TPoint from = At(bar, slider.Left + 3, slider.Top + 2);
  Driver.Press(from);
  Driver.MoveMouse({from.X, from.Y + 500});
  Driver.Release({from.X, from.Y + 500});
  // The same clamp as in the memo test, worked out from the range read before any scrolling.
  int last = native.nMax - int(native.nPage) + 1;
  EXPECT_EQ(box->VertScrollBar().GetPosition(), last);
  EXPECT_EQ(rows[0]->GetTop(), -last);
  EXPECT_EQ(bar.GetPosition(), last);

  // A page up from the track above the slider.
  TRect track = bar.GetLeftTopTrackRect();
  // After the drag the slider is at the bottom, so the track above it is long enough to click 2
  // pixels inside its top.
  Driver.Click(At(bar, track.Left + 3, track.Top + 2));
  int paged = box->VertScrollBar().GetPosition();
  EXPECT_LT(paged, last);
  EXPECT_EQ(rows[0]->GetTop(), -paged);
  EXPECT_EQ(bar.GetPosition(), paged);
}

// The holders are separate controls on the Form, so they must hide when the memo hides and be
// removed when it is deleted.
TEST_F(TDressedControlsTest, HoldersFollowTheHostsVisibilityAndGoWithIt) {
  auto* memo = MakeMemo(TRect::FromSize(20, 20, 150, 80));
  AddLines(*memo, 30);
  Driver.Process();
  TLuInplaceScrollBar* holder = memo->ScrollBarPair().VertHolder();
  ASSERT_TRUE(holder->GetVisible());
  memo->SetVisible(false);
  Driver.Process();
  EXPECT_FALSE(holder->GetVisible());

  // Nothing to render at no size; typing still works.
  memo->SetBounds(20, 20, 0, 0);
  memo->SetVisible(true);
  memo->Lines().Add("more");
  Driver.Process();

  // Deleting the memo takes it and its two holders off the Form, which is three controls.
  int children = Form->ControlCount();
  delete memo;
  EXPECT_EQ(Form->ControlCount(), children - 3);
}

// The layout text is read with the Manager. The stored clWhite and the bar's stored Width of 17
// are replaced with the skin's EditBack and BarThickness.
TEST_F(TDressedControlsTest, ALayoutNamesTheMemoScrollBoxAndScrollBarWithTheirSkinProperties) {
  TForm* root = ReadSkinnedLayout(*Manager, "dressed-layout-test.kskn", R"(  object Memo1: TLuSkinMemo
    Left = 10
    Top = 10
    Width = 150
    Height = 80
    Color = clWhite
    ScrollBars = ssVertical
    Vestrel = LuVestrel1
    SkinObject = 'Edit'
  end
  object ScrollBox1: TLuSkinScrollBox
    Left = 170
    Top = 10
    Width = 153
    Height = 120
    Vestrel = LuVestrel1
  end
  object Bar1: TLuSkinScrollBar
    Left = 340
    Top = 10
    Width = 17
    Height = 100
    Kind = sbVertical
    Max = 50
    PageSize = 10
    Position = 20
    Vestrel = LuVestrel1
  end
)");
  // FindComponent looks up the names in the text. A wrong type gives a null pointer, and the
  // ASSERT below catches it.
  auto* memo = dynamic_cast<TLuSkinMemo*>(root->FindComponent("Memo1"));
  auto* box = dynamic_cast<TLuSkinScrollBox*>(root->FindComponent("ScrollBox1"));
  auto* bar = dynamic_cast<TLuSkinScrollBar*>(root->FindComponent("Bar1"));
  ASSERT_TRUE(memo && box && bar);
  EXPECT_EQ(memo->GetScrollBars(), ssVertical);
  EXPECT_TRUE(memo->UseSkin());
  EXPECT_EQ(memo->GetColor(), TColor(EditBack));  // the skin's colour over the stored one
  auto& memoBar = dynamic_cast<TLuSkinScrollBar&>(memo->ScrollBarPair().VertHolder()->Bar());
  EXPECT_TRUE(memoBar.UseSkin());
  EXPECT_TRUE(box->UseSkin());
  EXPECT_EQ(box->GetColor(), TColor(BoxBack));
  EXPECT_EQ(bar->GetKind(), sbVertical);
  EXPECT_EQ(bar->GetPosition(), 20);
  EXPECT_EQ(bar->GetPageSize(), 10);
  EXPECT_TRUE(bar->UseSkin());
  EXPECT_EQ(bar->GetWidth(), BarThickness);
}

}  // namespace
