// Transparent and blended controls over what their parent shows: the
// owner-background request, parents that paint themselves into it, and the
// skinned window frame asked directly.
#include "SkinControlsFixture.h"

#include "controls/CustomControl.h"
#include "controls/GraphicControl.h"
#include "controls/Hook.h"
#include "controls/OwnerBackground.h"
#include "skin/objects/WindowFrame.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A plain parent that records the requests it answers.
class TRecordingPanel : public TWinControl {
public:
  // This blue is what every transparent child of the panel must show.
  explicit TRecordingPanel(TComponent* owner) : TWinControl(owner) { SetColor(TColor(RGB(0, 0, 160))); }
  std::vector<TLuOwnerBackgroundRequest> Requests;
  void Dispatch(TMessage& message) override {
    // Only erase messages with a non-zero LParam carry a request. Ordinary erases are not
    // recorded, and every message still reaches the base Dispatch.
    if (message.Msg == WM_ERASEBKGND && message.LParam)
      Requests.push_back(*reinterpret_cast<const TLuOwnerBackgroundRequest*>(message.LParam));
    TWinControl::Dispatch(message);
  }
};

// A frame on the form that paints its own colour when asked for the background.
class TPaintingFrame : public TLuHook, public TLuWindowFrame {
public:
  explicit TPaintingFrame(TComponent* owner) : TLuHook(owner) {}
  int Requests = 0;
  // Only erase messages are answered here. The DC passed in WParam is filled with an area larger
  // than any control in these tests.
  void Dispatch(TMessage& message) override {
    if (message.Msg != WM_ERASEBKGND) return;
    ++Requests;
    reinterpret_cast<TDC*>(message.WParam)->FillRect({0, 0, 2000, 2000}, RGB(250, 200, 0));
  }
  // The frame's actions are empty because only its background answer is tested.
  TLuBorderIcons BorderIcons() const override { return {}; }
  void Close() override {}
  void Help() override {}
  void Minimize() override {}
  void Maximize() override {}
  void Restore() override {}
  void Rollup() override {}
  void MinToTray() override {}
  void SysMenu() override {}
  void CustomAction(TLuSkinObject*) override {}
};

class TOwnerBackgroundTest : public TSkinControlsTest {};

constexpr TLuPerformance Modes[] = {kspNoBuffer, kspSharedBuffer, kspDoubleBuffer};

TEST_F(TOwnerBackgroundTest, TransparentControlsShowTheirParentInEveryMode) {
  auto* panel = Make<TRecordingPanel>(TRect::FromSize(10, 10, 200, 120));
  for (TLuPerformance mode : Modes) {
    SCOPED_TRACE(int(mode));
    panel->Requests.clear();
    // The controls are made new for each mode and deleted at the end of the loop, so every mode
    // starts without earlier children or requests.
    auto* windowed = Make<TLuCustomControl>(TRect::FromSize(15, 20, 40, 30), panel);
    auto* graphic = Make<TLuGraphicControl>(TRect::FromSize(80, 20, 40, 30), panel);
    for (auto* settings : {static_cast<TControl*>(windowed), static_cast<TControl*>(graphic)})
      settings->SetColor(TColor(RGB(255, 0, 0)));
    windowed->SetPerformance(mode);
    windowed->SetTransparent(true);
    graphic->SetPerformance(mode);
    graphic->SetTransparent(true);
    TSurface shot = Shot();
    // Both corners and the centre show the panel's blue instead of the red that was set.
    EXPECT_EQ(ColorAt(shot, *windowed, 0, 0), RGB(0, 0, 160));
    EXPECT_EQ(ColorAt(shot, *windowed, 39, 29), RGB(0, 0, 160));
    EXPECT_EQ(ColorAt(shot, *graphic, 20, 15), RGB(0, 0, 160));
    // Each request names the whole background and the asker's bounds.
    std::vector<TRect> askers;
    // Every recorded request must ask for the whole background, and each of the two controls must
    // appear among them with its own bounds.
    for (const TLuOwnerBackgroundRequest& request : panel->Requests) {
      EXPECT_EQ(request.Kind, OwnerBackgroundWhole);
      askers.push_back({request.Left, request.Top, request.Right, request.Bottom});
    }
    EXPECT_NE(std::find(askers.begin(), askers.end(), windowed->BoundsRect()), askers.end());
    EXPECT_NE(std::find(askers.begin(), askers.end(), graphic->BoundsRect()), askers.end());
    delete windowed;
    delete graphic;
  }
}

TEST_F(TOwnerBackgroundTest, AToolkitParentPaintsItselfIntoTheRequest) {
  auto* parent = Make<TLuCustomControl>(TRect::FromSize(10, 10, 200, 120));
  parent->SetColor(TColor(RGB(90, 60, 30)));
  // The parent has a border width of 3, and the child at (0, 0) still shows the parent's colour at
  // its point (15, 10).
  parent->SetBorderWidth(3);
  auto* child = Make<TLuGraphicControl>(TRect::FromSize(0, 0, 30, 20), parent);
  child->SetTransparent(true);
  TSurface shot = Shot();
  EXPECT_EQ(ColorAt(shot, *child, 15, 10), RGB(90, 60, 30));
}

TEST_F(TOwnerBackgroundTest, BlendingShowsTheFaceAtItsOpacityOverTheParent) {
  auto* windowed = Make<TLuCustomControl>(TRect::FromSize(10, 10, 40, 30));
  auto* graphic = Make<TLuGraphicControl>(TRect::FromSize(60, 10, 40, 30));
  TLuBlending half;
  half.SetEnabled(true);
  // 102 / 255 is 40 %.
  half.SetValue(102);  // 40 %
  for (TControl* c : {static_cast<TControl*>(windowed), static_cast<TControl*>(graphic)}) c->SetColor(clWhite);
  windowed->SetBlending(&half);
  graphic->SetBlending(&half);
  TSurface shot = Shot();
  // White at 102/255 over the form's green (0, 128, 0).
  auto near = [](int got, int want) { return std::abs(got - want) <= 1; };
  for (TControl* c : {static_cast<TControl*>(windowed), static_cast<TControl*>(graphic)}) {
    COLORREF seen = ColorAt(shot, *c, 20, 15);
    EXPECT_TRUE(near(GetRValue(seen), 102)) << GetRValue(seen);
    // Green is 128 + 127 * 102 / 255 = 128 + 50 = 178 with integer division. Red and blue rise
    // from 0 to 102, and the tolerance of 1 allows for rounding.
    EXPECT_TRUE(near(GetGValue(seen), 128 + (255 - 128) * 102 / 255)) << GetGValue(seen);
    EXPECT_TRUE(near(GetBValue(seen), 102)) << GetBValue(seen);
  }
}

TEST_F(TOwnerBackgroundTest, AnActiveSkinnedFrameOnTheFormIsAskedDirectly) {
  // Hooking the frame onto the Form makes it the one asked for the background, and Requests counts
  // how often that happens.
  auto* frame = new TPaintingFrame(Form);
  frame->SetWinControl(Form);
  auto* control = Make<TLuCustomControl>(TRect::FromSize(10, 10, 40, 30));
  control->SetTransparent(true);
  TSurface shot = Shot();
  EXPECT_GT(frame->Requests, 0);
  EXPECT_EQ(ColorAt(shot, *control, 20, 15), RGB(250, 200, 0));
  // An inactive frame is passed over: the form's own erase answers.
  frame->SetActive(false);
  // Invalidating makes the control paint again, so the next shot shows the new answer.
  control->Invalidate();
  shot = Shot();
  EXPECT_EQ(ColorAt(shot, *control, 20, 15), FormColor);
}

}  // namespace
