// The toolkit control bases: buffering modes and the shared buffer, the
// Performance/Blending rule, bevels and borders, embedded bar placement and
// scrolling.
#include "SkinControlsFixture.h"

#include "controls/CustomControl.h"
#include "controls/GraphicControl.h"
#include "controls/SharedBuffer.h"

#include "platform/gfx/Color.h"
#include "platform/gfx/SystemColors.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/WinApi.h"

#include <vector>

namespace {

// An embedded bar that only keeps its values.
class TStubBar : public TLuGraphicControl, public TLuEmbeddedScrollBar {
public:
  // Every setter only stores into a public field, so tests read the bar's state back directly.
  explicit TStubBar(TComponent* owner) : TLuGraphicControl(owner) {}
  TControl& BarControl() override { return *this; }
  int GetPosition() const override { return Position; }
  void SetPosition(int position) override { Position = position; }
  int GetMin() const override { return Min; }
  void SetMin(int min) override { Min = min; }
  int GetMax() const override { return Max; }
  void SetMax(int max) override { Max = max; }
  int GetPageSize() const override { return Page; }
  void SetPageSize(int page) override { Page = page; }
  void SetKind(TScrollBarKind kind) override { Kind = kind; }
  void SetBorderWidth(int width) override { BorderWidth = width; }
  // Forwards to the graphic control, so the bar's transparency is the control's own.
  void SetTransparent(bool transparent) override { TLuGraphicControl::SetTransparent(transparent); }
  void SetOnScroll(TLuScrollEvent handler) override { OnScroll = handler; }

  // BorderWidth starts at 1, so reading 0 later proves the host reset it.
  int Position = 0, Min = 0, Max = 100, Page = 0, BorderWidth = 1;
  TScrollBarKind Kind = sbHorizontal;
  TLuScrollEvent OnScroll;
};

// A windowed control with stub bars that records the scroll messages it gets.
class TBarHost : public TLuCustomControl {
public:
  explicit TBarHost(TComponent* owner) : TLuCustomControl(owner) {}
  std::vector<TMessage> Scrolls;
  TStubBar* Horz() const { return static_cast<TStubBar*>(HorzScrollBar()); }
  TStubBar* Vert() const { return static_cast<TStubBar*>(VertScrollBar()); }
  // Scroll messages are recorded and swallowed without reaching the base class.
  void Dispatch(TMessage& message) override {
    if (message.Msg == WM_HSCROLL || message.Msg == WM_VSCROLL) {
      Scrolls.push_back(message);
      // The control scrolls itself somewhere else than proposed.
      if (message.Msg == WM_VSCROLL) Vert()->Position = 7;
      return;
    }
    TLuCustomControl::Dispatch(message);
  }

protected:
  // Makes the host build stub bars, which the static_casts in Horz and Vert rely on.
  TLuEmbeddedScrollBar* CreateScrollBar() override { return new TStubBar(this); }
};

class TControlBaseTest : public TSkinControlsTest {};

// A control with zero width or height paints without allocating the shared buffer, whether
// windowed or graphic.
TEST_F(TControlBaseTest, AnEmptyControlNeverTouchesTheSharedBuffer) {
  struct TCase {
    bool windowed;
    int width, height;
  };
  for (TCase c : {TCase{true, 0, 20}, TCase{true, 20, 0}, TCase{false, 0, 20}, TCase{false, 20, 0}}) {
    SCOPED_TRACE(testing::Message() << (c.windowed ? "windowed " : "graphic ") << c.width << "x" << c.height);
    // Freed each round, so Empty reflects only this case.
    FreeSharedBuffer();
    TControl* control;
    if (c.windowed) {
      auto* windowed = Make<TLuCustomControl>(TRect::FromSize(10, 10, c.width, c.height));
      windowed->SetPerformance(kspSharedBuffer);
      control = windowed;
    } else {
      auto* graphic = Make<TLuGraphicControl>(TRect::FromSize(10, 10, c.width, c.height));
      graphic->SetPerformance(kspSharedBuffer);
      control = graphic;
    }
    TLuBitmap target;
    target.SetSize(40, 40);
    // WM_PAINT with a DC in WPARAM paints straight into the target bitmap.
    control->Perform(WM_PAINT, WPARAM(target.DC()));
    EXPECT_TRUE(SharedBuffer().Empty());
    delete control;
  }
  // A control with a size takes the buffer, sized once to the screen and the margin.
  auto* sized = Make<TLuCustomControl>(TRect::FromSize(10, 10, 30, 20));
  sized->SetPerformance(kspSharedBuffer);
  sized->SetColor(TColor(RGB(10, 20, 30)));
  TSurface shot = Shot();
  // The buffer is the 1280x800 screen plus the margin on each axis. (29,19) is the far corner of
  // the 30x20 control.
  EXPECT_EQ(SharedBuffer().Width(), 1280 + SharedBufferMargin);
  EXPECT_EQ(SharedBuffer().Height(), 800 + SharedBufferMargin);
  EXPECT_EQ(ColorAt(shot, *sized, 29, 19), RGB(10, 20, 30));
}

TEST_F(TControlBaseTest, AControlLargerThanTheSharedBufferStillPaintsWhole) {
  // 20 pixels wider than the shared buffer.
  auto* wide = Make<TLuCustomControl>(TRect::FromSize(0, 0, 1280 + SharedBufferMargin + 20, 6));
  wide->SetPerformance(kspSharedBuffer);
  wide->SetColor(TColor(RGB(10, 20, 30)));
  TLuBitmap target;
  target.SetSize(wide->GetWidth(), 6);
  wide->Perform(WM_PAINT, WPARAM(target.DC()));
  // The last column is painted, yet the buffer keeps its screen-based width.
  EXPECT_EQ(ColorRefFromPixel(target.GetPixel(wide->GetWidth() - 1, 5)), RGB(10, 20, 30));
  EXPECT_EQ(SharedBuffer().Width(), 1280 + SharedBufferMargin);
}

// Each mode must fill the corners and centre with the control's colour. Both controls are deleted,
// so the next mode starts fresh.
TEST_F(TControlBaseTest, EveryBufferingModeShowsTheSameFace) {
  for (TLuPerformance mode : {kspNoBuffer, kspSharedBuffer, kspDoubleBuffer}) {
    SCOPED_TRACE(int(mode));
    auto* windowed = Make<TLuCustomControl>(TRect::FromSize(10, 10, 40, 20));
    auto* graphic = Make<TLuGraphicControl>(TRect::FromSize(60, 10, 40, 20));
    windowed->SetPerformance(mode);
    graphic->SetPerformance(mode);
    windowed->SetColor(TColor(RGB(200, 0, 0)));
    graphic->SetColor(TColor(RGB(0, 0, 200)));
    TSurface shot = Shot();
    for (auto [x, y] : {std::pair{0, 0}, {39, 19}, {20, 10}}) {
      EXPECT_EQ(ColorAt(shot, *windowed, x, y), RGB(200, 0, 0));
      EXPECT_EQ(ColorAt(shot, *graphic, x, y), RGB(0, 0, 200));
    }
    delete windowed;
    delete graphic;
  }
}

// Enabled blending forces a buffer: NoBuffer is refused but SharedBuffer is accepted. Once
// blending is off, NoBuffer sticks.
TEST_F(TControlBaseTest, BlendingAlwaysKeepsABuffer) {
  TLuBlending on;
  on.SetEnabled(true);
  on.SetValue(90);
  for (bool windowed : {true, false}) {
    SCOPED_TRACE(windowed ? "windowed" : "graphic");
    std::unique_ptr<TControl> owner;
    auto check = [&](auto* control) {
      control->SetBlending(&on);  // from kspNoBuffer
      EXPECT_EQ(control->GetPerformance(), kspDoubleBuffer);
      EXPECT_EQ(control->GetBlending()->GetValue(), 90);
      control->SetPerformance(kspNoBuffer);  // refused while blending
      EXPECT_EQ(control->GetPerformance(), kspDoubleBuffer);
      control->SetPerformance(kspSharedBuffer);
      EXPECT_EQ(control->GetPerformance(), kspSharedBuffer);
      control->GetBlending()->SetEnabled(false);
      control->SetPerformance(kspNoBuffer);
      EXPECT_EQ(control->GetPerformance(), kspNoBuffer);
      // Enabling the owned settings directly moves to a buffer as well.
      control->GetBlending()->SetEnabled(true);
      EXPECT_EQ(control->GetPerformance(), kspDoubleBuffer);
    };
    if (windowed)
      check(Make<TLuCustomControl>(TRect::FromSize(0, 0, 10, 10)));
    else
      check(Make<TLuGraphicControl>(TRect::FromSize(0, 0, 10, 10)));
  }
  // Values clamp into 0..255: 300 becomes 255 and -4 becomes 0.
  TLuBlending clamped;
  clamped.SetValue(300);
  EXPECT_EQ(clamped.GetValue(), 255);
  clamped.SetValue(-4);
  EXPECT_EQ(clamped.GetValue(), 0);
}

// Single, tile and soft set both cuts to lowered, border sets border and flat sets flat border.
TEST_F(TControlBaseTest, BevelKindsSetBothCutsAndCutsResetTheKind) {
  auto* control = Make<TLuCustomControl>(TRect::FromSize(0, 0, 10, 10));
  struct TCase {
    TLuBevelKind kind;
    TLuBevelCut cut;
  };
  for (TCase c : {TCase{kbkSingle, kbvLowered}, {kbkTile, kbvLowered}, {kbkSoft, kbvLowered}, {kbkBorder, kbvBorder},
                  {kbkFlat, kbvFlatBorder}}) {
    control->SetBevelKind(c.kind);
    EXPECT_EQ(control->GetBevelKind(), c.kind);
    EXPECT_EQ(control->GetBevelInner(), c.cut);
    EXPECT_EQ(control->GetBevelOuter(), c.cut);
  }
  // Setting either cut on its own resets the kind to none.
  control->SetBevelKind(kbkSingle);
  control->SetBevelInner(kbvRaised);
  EXPECT_EQ(control->GetBevelKind(), kbkNone);
  EXPECT_EQ(control->GetBevelInner(), kbvRaised);
  control->SetBevelKind(kbkBorder);
  control->SetBevelOuter(kbvSpace);
  EXPECT_EQ(control->GetBevelKind(), kbkNone);
  control->SetBevelKind(kbkNone);  // keeps the cuts
  EXPECT_EQ(control->GetBevelInner(), kbvBorder);
  EXPECT_EQ(control->GetBevelOuter(), kbvSpace);
}

// The inset on a side is the border plus one bevel width per cut that is not none. For example,
// the last case gives left 1+2+2 = 5, bottom 30-1-4 = 25, and top and right only the border.
TEST_F(TControlBaseTest, BorderRectangleTakesBorderAndBevelRingsOnTheChosenSides) {
  struct TCase {
    int border, bevel;
    TLuBevelCut inner, outer;
    TLuBevelSides sides;
    TRect expected;
  };
  const TCase cases[] = {
      {0, 0, kbvLowered, kbvLowered, AllBevelSides, {0, 0, 100, 30}},
      {2, 0, kbvLowered, kbvLowered, AllBevelSides, {2, 2, 98, 28}},
      {0, 3, kbvLowered, kbvRaised, AllBevelSides, {6, 6, 94, 24}},
      {0, 3, kbvNone, kbvRaised, AllBevelSides, {3, 3, 97, 27}},
      {0, 3, kbvNone, kbvNone, AllBevelSides, {0, 0, 100, 30}},
      {1, 2, kbvLowered, kbvLowered, TLuBevelSides{kbsLeft, kbsBottom}, {5, 1, 99, 25}},
  };
  for (const TCase& c : cases) {
    auto* control = Make<TLuCustomControl>(TRect::FromSize(0, 0, 100, 30));
    control->SetBorderWidth(c.border);
    control->SetBevelWidth(c.bevel);
    control->SetBevelInner(c.inner);
    control->SetBevelOuter(c.outer);
    control->SetBevelSides(c.sides);
    EXPECT_EQ(control->GetBorderRect(), c.expected);
    // With no bars, the client area equals the border rectangle.
    EXPECT_EQ(control->ClientRect(), c.expected);
    delete control;
  }
}

// In an 8x6 control with width-1 bevels, the outer raised ring is highlight top-left and dark
// bottom-right. The inner lowered ring is dark top-left and face bottom-right, which leaves a 4x2
// centre in the control's colour.
TEST_F(TControlBaseTest, BevelsDrawOuterThenInnerRingInTheirCutsColours) {
  auto* control = Make<TLuCustomControl>(TRect::FromSize(10, 10, 8, 6));
  control->SetColor(TColor(RGB(0, 0, 255)));
  control->SetBevelWidth(1);
  control->SetBevelOuter(kbvRaised);
  control->SetBevelInner(kbvLowered);
  std::map<char, COLORREF> legend{{'H', GetSysColor(COLOR_BTNHIGHLIGHT)}, {'D', GetSysColor(COLOR_3DDKSHADOW)},
                                  {'F', GetSysColor(COLOR_BTNFACE)}, {'C', RGB(0, 0, 255)}};
  EXPECT_EQ(Letters(Picture(*control), legend), (std::vector<std::string>{
                                                    "HHHHHHHD",
                                                    "HDDDDDFD",
                                                    "HDCCCCFD",
                                                    "HDCCCCFD",
                                                    "HFFFFFFD",
                                                    "DDDDDDDD",
                                                }));
}

// A 2-wide border in a 6x5 control with no bevel must come out all in the control's colour.
TEST_F(TControlBaseTest, ABorderWithoutBevelsIsPaintedInTheControlsColour) {
  // Buffers start as the transparent key: an unpainted ring would show it.
  auto* control = Make<TLuCustomControl>(TRect::FromSize(10, 10, 6, 5));
  control->SetPerformance(kspDoubleBuffer);
  control->SetColor(TColor(RGB(0, 0, 255)));
  control->SetBorderWidth(2);
  std::map<char, COLORREF> legend{{'C', RGB(0, 0, 255)}};
  EXPECT_EQ(Letters(Picture(*control), legend), (std::vector<std::string>(5, "CCCCCC")));
}

TEST_F(TControlBaseTest, EmbeddedBarsLieAlongTheBorderAndScrollTheControl) {
  // t is the bar thickness. Each bar stops t short of the shared corner, and the client area loses
  // both strips.
  const int t = GetSystemMetrics(SM_CYVTHUMB);
  auto* host = Make<TBarHost>(TRect::FromSize(10, 10, 100, 30));
  host->SetScrollBars(kssBoth);
  ASSERT_TRUE(host->Horz() && host->Vert());
  EXPECT_EQ(host->Horz()->BoundsRect(), (TRect{0, 30 - t, 100 - t, 30}));
  EXPECT_EQ(host->Vert()->BoundsRect(), (TRect{100 - t, 0, 100, 30 - t}));
  EXPECT_EQ(host->Horz()->Kind, sbHorizontal);
  EXPECT_EQ(host->Vert()->Kind, sbVertical);
  EXPECT_EQ(host->Horz()->BorderWidth, 0);
  EXPECT_EQ(host->ClientRect(), (TRect{0, 0, 100 - t, 30 - t}));

  // Resizing and a border move them along.
  host->SetBorderWidth(2);
  // Border 2 on a 120x60 control: bars sit 2 inside each edge, so the bottom bar ends at 58 and
  // the right one at 118.
  host->SetBounds(10, 10, 120, 60);
  EXPECT_EQ(host->Horz()->BoundsRect(), (TRect{2, 58 - t, 118 - t, 58}));
  EXPECT_EQ(host->Vert()->BoundsRect(), (TRect{118 - t, 2, 118, 58 - t}));

  // A bar's scrolling reaches the control; the bar's own position comes back.
  int position = 3;
  // Proposes 3. The host's Dispatch moves the bar to 7, and that comes back through position.
  host->Vert()->OnScroll(host->Vert(), kscTrack, position);
  ASSERT_EQ(host->Scrolls.size(), 1u);
  EXPECT_EQ(host->Scrolls[0].Msg, UINT(WM_VSCROLL));
  EXPECT_EQ(host->Scrolls[0].WParam, WPARAM(kscTrack));
  EXPECT_EQ(host->Scrolls[0].LParam, 3);
  EXPECT_EQ(position, 7);

  SCROLLINFO info{.nMin = 5, .nMax = 50, .nPage = 10, .nPos = 20};
  // Bar 0 is the horizontal one. Its values round-trip through the stub's fields.
  host->SetScrollInfo(0, info, false);
  SCROLLINFO back;
  ASSERT_TRUE(host->GetScrollInfo(0, back));
  EXPECT_EQ((std::vector<int>{back.nMin, back.nMax, int(back.nPage), back.nPos}), (std::vector<int>{5, 50, 10, 20}));

  // One bar only: the other one's calls do nothing.
  host->SetScrollBars(kssVertical);
  EXPECT_EQ(host->Horz(), nullptr);
  // With no corner to share, the vertical bar now runs all the way down to 58.
  EXPECT_EQ(host->Vert()->BoundsRect(), (TRect{118 - t, 2, 118, 58}));
  int min = -1, max = -1;
  // Bar 0 is gone, so range, info and position calls report zeros and false.
  host->GetScrollRange(0, min, max);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 0);
  EXPECT_FALSE(host->GetScrollInfo(0, back));
  EXPECT_EQ(host->GetScrollPos(0), 0);
}

}  // namespace
