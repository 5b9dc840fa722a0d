// The toolkit scroll bar: geometry, the value model, dragging, stepping and
// auto-repeat on the test clock, the skinned bar's sizes, and real bars
// embedded in a windowed toolkit control.
#include "SkinControlsFixture.h"
#include "ScrollTestSkin.h"

#include "controls/CustomControl.h"
#include "controls/SkinScrollBar.h"

#include "platform/win/SystemMetrics.h"
#include "platform/win/WinApi.h"

#include <cmath>
#include <vector>

namespace {

// One table row: how the bar is set up (kind, client size, border, page, position, whether buttons
// show) and the button length, background rectangle and slider rectangle it must then report, all
// in the bar's own client coordinates. Worked "no page" row: the background runs from 1 + 17 = 18
// to 121 - 1 - 17 = 103, so 85 pixels; a page of 0 gives a slider of t = 17, which leaves 68
// pixels of travel; position 50 of 0..100 puts the slider at 18 + 68 * 50 / 100 = 52, so it covers
// 52..69.
struct TGeometryCase {
  const char* name;
  TScrollBarKind kind;
  int width, height, border, page, position;
  bool showButtons;
  int button;
  TRect background, slider;
};

// t = 17 (the system thumb size).
const TGeometryCase GeometryCases[] = {
    {"no page", sbHorizontal, 121, 17, 1, 0, 50, true, 17, {18, 1, 103, 16}, {52, 1, 69, 16}},
    {"at the start", sbHorizontal, 121, 17, 1, 0, 0, true, 17, {18, 1, 103, 16}, {18, 1, 35, 16}},
    {"at the end", sbHorizontal, 121, 17, 1, 0, 100, true, 17, {18, 1, 103, 16}, {86, 1, 103, 16}},
    // 85 * 10 / 101 rounds to 8, raised to (17 div 3) * 2; span 91, travel 75.
    {"small page", sbHorizontal, 121, 17, 1, 10, 50, true, 17, {18, 1, 103, 16}, {59, 1, 69, 16}},
    // Beyond Max - PageSize + 1 the slider sits at the end.
    {"past the last page", sbHorizontal, 121, 17, 1, 10, 95, true, 17, {18, 1, 103, 16}, {93, 1, 103, 16}},
    {"half page", sbHorizontal, 121, 17, 1, 50, 0, true, 17, {18, 1, 103, 16}, {18, 1, 60, 16}},
    {"vertical", sbVertical, 17, 121, 1, 0, 50, true, 17, {1, 18, 16, 103}, {1, 52, 16, 69}},
    {"no border", sbVertical, 17, 121, 0, 0, 0, true, 17, {0, 17, 17, 104}, {0, 17, 17, 34}},
    {"no buttons", sbHorizontal, 121, 17, 1, 0, 0, false, 17, {1, 1, 120, 16}, {1, 1, 18, 16}},
    // Shorter than two buttons: half the length each, no room for a slider.
    {"short", sbHorizontal, 30, 17, 1, 0, 0, true, 14, {15, 1, 15, 16}, {15, 1, 15, 16}},
};

// Parts and positions are plain arithmetic on an ownerless bar, so this fixture only needs a
// window system, not a form.
class TScrollBarGeometryTest : public ::testing::TestWithParam<TGeometryCase> {
protected:
  THeadlessDriver Driver;  // bars are controls: they need a window system
};

class TScrollBarModelTest : public ::testing::Test {
protected:
  THeadlessDriver Driver;
};

// The page size is set before the position, so the table's positions are read against the page
// that limits them.
TEST_P(TScrollBarGeometryTest, PartsLieWhereThePositionPutsThem) {
  const TGeometryCase& c = GetParam();
  TLuCustomScrollBar bar(nullptr);
  bar.SetKind(c.kind);
  bar.SetBounds(0, 0, c.width, c.height);
  bar.SetBorderWidth(c.border);
  bar.SetShowButtons(c.showButtons);
  bar.SetPageSize(c.page);
  bar.SetPosition(c.position);
  EXPECT_EQ(bar.GetBtnSize(), c.button);
  EXPECT_EQ(bar.GetBackgroundRect(), c.background);
  EXPECT_EQ(bar.GetSliderRect(), c.slider);
  // An empty slider rectangle, as in the "short" row where 30 - 2 leaves 14 pixels per button and
  // nothing between them, must also mean SliderVisible() is false.
  EXPECT_EQ(bar.SliderVisible(), !c.slider.IsEmpty());
  // The tracks fill the background on either side of the slider.
  TRect bg = c.background, s = c.slider;
  // A vertical bar splits its background at the slider's Top and Bottom; a horizontal one splits
  // it at Left and Right.
  if (c.kind == sbVertical) {
    EXPECT_EQ(bar.GetLeftTopTrackRect(), (TRect{bg.Left, bg.Top, bg.Right, s.Top}));
    EXPECT_EQ(bar.GetRightBottomTrackRect(), (TRect{bg.Left, s.Bottom, bg.Right, bg.Bottom}));
  } else {
    EXPECT_EQ(bar.GetLeftTopTrackRect(), (TRect{bg.Left, bg.Top, s.Left, bg.Bottom}));
    EXPECT_EQ(bar.GetRightBottomTrackRect(), (TRect{s.Right, bg.Top, bg.Right, bg.Bottom}));
  }
}

// Test names may only hold letters, digits and underscores, so the generator turns each row's
// spaces into underscores; for example "at the start" becomes at_the_start.
INSTANTIATE_TEST_SUITE_P(Bars, TScrollBarGeometryTest, ::testing::ValuesIn(GeometryCases),
                         [](const auto& testInfo) {
                           std::string name = testInfo.param.name;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

// With a page of 10, positions run from 0 up to Max - PageSize + 1 = 91 over 75 pixels of travel.
// Each coordinate's offset from 18 is scaled by 91 / 75 and rounded: 59 gives 41 * 91 / 75 = 49.7,
// so 50; 19 gives 1.2, so 1; 20 gives 2.4, so 2. Coordinates before the background are held at the
// first position and those past it at 91.
TEST_F(TScrollBarModelTest, CoordinatesMapBackToPositionsWithinTheLastPage) {
  TLuCustomScrollBar bar(nullptr);
  bar.SetBounds(0, 0, 121, 17);  // background 18..103
  bar.SetPageSize(10);           // slider 10, travel 75, span 91
  struct {
    int coordinate, position;
  } cases[] = {{18, 0}, {0, 0}, {59, 50}, {93, 91}, {103, 91}, {19, 1}, {20, 2}};
  for (auto [coordinate, position] : cases) EXPECT_EQ(bar.CoordinatePosition(coordinate), position) << coordinate;
  // Raising Min moves the bottom of the mapping to 20, but the top stays at Max - PageSize + 1 =
  // 91.
  bar.SetMin(20);
  EXPECT_EQ(bar.CoordinatePosition(18), 20);
  EXPECT_EQ(bar.CoordinatePosition(200), 91);
}

// The default range is 0..100. OnChange fires whenever the requested position differs from the
// current one, even when clamping then leaves the position where it was.
TEST_F(TScrollBarModelTest, SettersClampAndReportPositionChanges) {
  TLuCustomScrollBar bar(nullptr);
  int changes = 0;
  bar.OnChange = TNotifyEvent([&](TObject*) { ++changes; });

  bar.SetPosition(150);
  EXPECT_EQ(bar.GetPosition(), 100);
  EXPECT_EQ(changes, 1);
  bar.SetPosition(100);  // equal: nothing
  EXPECT_EQ(changes, 1);
  bar.SetPosition(105);  // clamps to where it is, still a change
  EXPECT_EQ(bar.GetPosition(), 100);
  EXPECT_EQ(changes, 2);

  // The page can be at most Max - Min + 1 = 101.
  bar.SetPageSize(500);  // never more than the range
  EXPECT_EQ(bar.GetPageSize(), 101);
  bar.SetPageSize(-3);  // ignored
  EXPECT_EQ(bar.GetPageSize(), 101);

  bar.SetMax(40);  // pulls the position and the page in
  EXPECT_EQ(bar.GetPosition(), 40);
  EXPECT_EQ(bar.GetPageSize(), 41);
  // Min is held at Max (40), and the page shrinks to 40 - 40 + 1 = 1.
  bar.SetMin(60);  // never above Max
  EXPECT_EQ(bar.GetMin(), 40);
  EXPECT_EQ(bar.GetPageSize(), 1);
  bar.SetMax(10);  // never below Min
  EXPECT_EQ(bar.GetMax(), 40);

  // LargeChange is kept at 1 or more and SmallChange at 32767 or less.
  bar.SetLargeChange(0);
  bar.SetSmallChange(40000);
  EXPECT_EQ(bar.GetLargeChange(), 1);
  EXPECT_EQ(bar.GetSmallChange(), 32767);
}

// With a page of 0, a page step moves by LargeChange (10 to 35); with a page set, it moves by the
// page instead (10 to 30, 90 to 70). Line steps move by SmallChange and stop at Min (1 to 0),
// while Top and Bottom jump to Min and Max. Each step raises OnScroll exactly once, with its code
// and the position it ends on.
TEST_F(TScrollBarModelTest, StepsMoveByTheirAmountsAndReportTheirCodes) {
  TLuCustomScrollBar bar(nullptr);
  bar.SetSmallChange(3);
  bar.SetLargeChange(25);
  std::vector<std::pair<TLuScrollCode, int>> reported;
  bar.OnScroll = TLuScrollEvent([&](TObject*, TLuScrollCode code, int& position) { reported.push_back({code, position}); });
  struct {
    TLuScrollCode code;
    int page, from, to;
  } cases[] = {
      {kscLineDown, 0, 10, 13}, {kscLineUp, 0, 10, 7},    {kscLineUp, 0, 1, 0},     {kscPageDown, 0, 10, 35},
      {kscPageUp, 0, 10, 0},    {kscPageDown, 20, 10, 30}, {kscPageUp, 20, 90, 70}, {kscBottom, 0, 10, 100},
      {kscTop, 0, 10, 0},
  };
  for (const auto& c : cases) {
    bar.SetPageSize(c.page);
    bar.SetPosition(c.from);
    reported.clear();
    bar.ScrollStep(c.code);
    EXPECT_EQ(bar.GetPosition(), c.to) << int(c.code) << " from " << c.from;
    EXPECT_EQ(reported, (std::vector<std::pair<TLuScrollCode, int>>{{c.code, c.to}}));
  }
  // The handler has the last word on the position.
  bar.OnScroll = TLuScrollEvent([](TObject*, TLuScrollCode, int& position) { position = 42; });
  bar.ScrollStep(kscLineDown);
  EXPECT_EQ(bar.GetPosition(), 42);
}

// The bar sits at (20, 20) on the form, 121 by 17, with the default 0..100 range and no page.
// Codes and Proposed are declared after Bar and so are built after it; the handler only touches
// them once the test starts moving the mouse.
class TScrollBarMouseTest : public TSkinControlsTest {
protected:
  TLuCustomScrollBar* Bar = [this] {
    auto* bar = Make<TLuCustomScrollBar>(TRect::FromSize(20, 20, 121, 17));
    bar->OnScroll = TLuScrollEvent([this](TObject*, TLuScrollCode code, int& position) {
      Codes.push_back(code);
      Proposed.push_back(position);
    });
    return bar;
  }();
  std::vector<TLuScrollCode> Codes;
  std::vector<int> Proposed;

  // The repeat delays the keyboard settings give.
  static int Delay() {
    int setting = 0;
    SystemParametersInfo(SPI_GETKEYBOARDDELAY, 0, &setting, 0);
    return (setting + 1) * 200;
  }
  static int Repeat() {
    DWORD setting = 0;
    SystemParametersInfo(SPI_GETKEYBOARDSPEED, 0, &setting, 0);
    return int(std::nearbyint(1000.0 / ((setting + 1) * 2.3)));
  }
};

// At position 0 the slider covers 18..35. Moving to 52 is 34 of 68 pixels of travel, so position
// 50. At 300 the proposal is held at Max - PageSize + 1 = 101, and the position itself is held at
// Max = 100. The release adds another kscTrack, followed by kscPosition and kscEndScroll with the
// clamped value.
TEST_F(TScrollBarMouseTest, DraggingTheSliderFromItsFirstPixelFollowsThePointer) {
  Driver.Press(At(*Bar, 18, 8));  // the slider's very first pixel
  EXPECT_TRUE(Bar->Dragging());
  Driver.MoveMouse(At(*Bar, 52, 8));
  EXPECT_EQ(Bar->GetPosition(), 50);
  EXPECT_EQ(Bar->GetSliderRect().Left, 52);
  Driver.MoveMouse(At(*Bar, 300, 8));  // far beyond the end: the last position
  EXPECT_EQ(Bar->GetPosition(), 100);
  Driver.Release(At(*Bar, 300, 8));
  EXPECT_FALSE(Bar->Dragging());
  // The release comes with one more move to where it happens.
  EXPECT_EQ(Codes, (std::vector<TLuScrollCode>{kscTrack, kscTrack, kscTrack, kscTrack, kscPosition, kscEndScroll}));
  EXPECT_EQ(Proposed, (std::vector<int>{0, 50, 101, 101, 100, 100}));
}

// Pressing the button steps at once, by the default SmallChange of 1. The next step comes exactly
// Delay() later, and after that one step comes every Repeat().
TEST_F(TScrollBarMouseTest, AHeldButtonStepsAtOnceThenRepeatsAfterTheKeyboardDelay) {
  Driver.Press(At(*Bar, 115, 8));  // the right button
  EXPECT_EQ(Bar->GetPosition(), 1);
  EXPECT_TRUE(Bar->PartPressed(sbpRightBottomButton));
  Driver.AdvanceClock(Delay() - 1);
  EXPECT_EQ(Bar->GetPosition(), 1);
  Driver.AdvanceClock(1);
  EXPECT_EQ(Bar->GetPosition(), 2);
  Driver.AdvanceClock(Repeat() * 3);
  EXPECT_EQ(Bar->GetPosition(), 5);

  // Off the button the press stays but does not step; back on it, it does again.
  Driver.MoveMouse(At(*Bar, 60, 30));
  Driver.AdvanceClock(Repeat() * 3);
  EXPECT_EQ(Bar->GetPosition(), 5);
  Driver.MoveMouse(At(*Bar, 115, 8));
  Driver.AdvanceClock(Repeat());
  EXPECT_EQ(Bar->GetPosition(), 6);

  // Releasing the button stops the timer, so no steps come after it, and the bar's last report is
  // kscEndScroll.
  Driver.Release(At(*Bar, 115, 8));
  Driver.AdvanceClock(1000);
  EXPECT_EQ(Bar->GetPosition(), 6);
  EXPECT_EQ(Codes.back(), kscEndScroll);
}

// The throwing handler is installed only after the press has already made its step to 1. The first
// timer step throws, the application's OnException handler sees it exactly once, and no later tick
// runs.
TEST_F(TScrollBarMouseTest, AFailingRepeatStepStopsTheRepeat) {
  int errors = 0;
  App->OnException = [&](const std::exception_ptr&, TObject*) { ++errors; };
  Driver.Press(At(*Bar, 115, 8));
  Bar->OnScroll = TLuScrollEvent([](TObject*, TLuScrollCode, int&) { throw std::runtime_error("no more"); });
  Driver.AdvanceClock(Delay() + Repeat() * 5);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(Bar->GetPosition(), 1);
}

// With a page of 10, position p puts the slider's left edge at 18 + 75 * p / 91, rounded; so 70
// gives 75.7, which rounds to 76.
TEST_F(TScrollBarMouseTest, PagingStopsWhenTheSliderReachesThePointer) {
  Bar->SetPageSize(10);
  Driver.Press(At(*Bar, 80, 8));  // in the right track
  Driver.AdvanceClock(Delay() + Repeat() * 20);
  // Pages of 10: at 70 the slider (76..86) lies under the pointer.
  EXPECT_EQ(Bar->GetPosition(), 70);
  EXPECT_TRUE(Bar->GetSliderRect().Contains({80, 8}));
  Driver.Release(At(*Bar, 80, 8));
  // One page step comes from the press and six from timer ticks, taking the position from 0 to 70
  // in tens; once the slider covers the pointer, the ticks that remain do nothing.
  EXPECT_EQ(std::count(Codes.begin(), Codes.end(), kscPageDown), 7);
}

// Each tick makes one SmallChange step, so from 95 five ticks reach 100, and there auto-scroll
// clears itself.
TEST_F(TScrollBarMouseTest, AutoScrollRunsToTheEndOfTheRangeAndSwitchesItselfOff) {
  Bar->SetPosition(95);
  Bar->SetAutoScrollDown(true);
  EXPECT_EQ(Bar->GetPosition(), 95);  // no step before the first tick
  Driver.AdvanceClock(Repeat() * 10);
  EXPECT_EQ(Bar->GetPosition(), 100);
  EXPECT_FALSE(Bar->AutoScrollDown());

  Bar->SetAutoScrollUp(true);
  Bar->SetAutoScrollDown(true);  // one direction at a time
  EXPECT_FALSE(Bar->AutoScrollUp());
  // With both directions now off, the timer does not move the bar.
  Bar->SetAutoScrollDown(false);
  Driver.AdvanceClock(Repeat() * 10);
  EXPECT_EQ(Bar->GetPosition(), 100);
}

// The left button covers x 0..17 and, at position 0, the slider covers 18..35. The point (60, 60)
// lies below the 17-pixel-high bar, so no part is hovered.
TEST_F(TScrollBarMouseTest, HoverFollowsThePointerAndLeavesWithIt) {
  Driver.MoveMouse(At(*Bar, 5, 8));
  EXPECT_TRUE(Bar->PartHovered(sbpLeftTopButton));
  Driver.MoveMouse(At(*Bar, 25, 8));
  EXPECT_TRUE(Bar->PartHovered(sbpSlider));
  EXPECT_FALSE(Bar->PartHovered(sbpLeftTopButton));
  Driver.MoveMouse(At(*Bar, 60, 60));
  for (TLuScrollPart part : {sbpLeftTopButton, sbpRightBottomButton, sbpLeftTopTrack, sbpRightBottomTrack, sbpSlider})
    EXPECT_FALSE(Bar->PartHovered(part));
}

// Before a manager is set, the skinned bar has no border and uses the system button size. Once the
// skin applies, the bar's thickness becomes BarThickness, and the background runs between two
// BarButtonLength buttons, from 13 to 121 - 13.
TEST_F(TSkinControlsTest, SkinnedBarTakesButtonLengthAndThicknessFromTheSkin) {
  TLuVestrel* manager = MakeScrollSkinManager(Form);
  auto* vertical = Make<TLuSkinScrollBar>(TRect::FromSize(10, 10, 17, 121));
  vertical->SetKind(sbVertical);
  EXPECT_EQ(vertical->GetBorderWidth(), 0);
  EXPECT_EQ(vertical->GetBtnSize(), 17);
  vertical->SetVestrel(manager);
  EXPECT_EQ(vertical->GetWidth(), BarThickness);
  EXPECT_EQ(vertical->GetBtnSize(), BarButtonLength);
  EXPECT_EQ(vertical->GetBackgroundRect(), (TRect{0, BarButtonLength, BarThickness, 121 - BarButtonLength}));

  auto* horizontal = Make<TLuSkinScrollBar>(TRect::FromSize(40, 10, 121, 17));
  horizontal->SetVestrel(manager);
  EXPECT_EQ(horizontal->GetHeight(), BarThickness);

  // A skin without the object: the plain sizes.
  auto* unskinned = Make<TLuSkinScrollBar>(TRect::FromSize(80, 10, 121, 17));
  unskinned->SetSkinObject("NoSuchObject");
  unskinned->SetVestrel(manager);
  EXPECT_FALSE(unskinned->UseSkin());
  EXPECT_EQ(unskinned->GetHeight(), 17);
  EXPECT_EQ(unskinned->GetBtnSize(), 17);
}

// The 100 by 60 host takes a vertical bar t wide along its right edge, stopping t short of the
// bottom, where the horizontal bar goes. The click lands 3 pixels above the vertical bar's lower
// end, inside its bottom button.
TEST_F(TSkinControlsTest, EmbeddedToolkitBarsScrollTheirControl) {
  const int t = GetSystemMetrics(SM_CYVTHUMB);
  struct THost : TLuCustomControl {
    using TLuCustomControl::TLuCustomControl;
    std::vector<WPARAM> Scrolls;
    // Scrolls itself by 5 a line, through the bar.
    void Dispatch(TMessage& message) override {
      // WM_VSCROLL is handled here and not passed on to the base class; the host itself moves the
      // bar by 5 through SetScrollPos on SB_VERT (1). That is why the click leaves the position at
      // 5, not at 1. The bar's scroll code arrives in WParam.
      if (message.Msg != WM_VSCROLL) return TLuCustomControl::Dispatch(message);
      Scrolls.push_back(message.WParam);
      if (message.WParam == kscLineDown) SetScrollPos(1, GetScrollPos(1) + 5, true);
    }
  };
  auto* host = Make<THost>(TRect::FromSize(10, 10, 100, 60));
  host->SetScrollBars(kssBoth);
  auto* vertical = dynamic_cast<TLuCustomScrollBar*>(host->VertScrollBar());
  ASSERT_TRUE(vertical && dynamic_cast<TLuCustomScrollBar*>(host->HorzScrollBar()));
  EXPECT_EQ(vertical->BoundsRect(), (TRect{100 - t, 0, 100, 60 - t}));
  EXPECT_EQ(vertical->GetKind(), sbVertical);
  Driver.Click(At(*vertical, 8, 60 - t - 3));  // its bottom button
  EXPECT_EQ(vertical->GetPosition(), 5);
  EXPECT_EQ(host->Scrolls, (std::vector<WPARAM>{kscLineDown, kscEndScroll}));
}

}  // namespace
