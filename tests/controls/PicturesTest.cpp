// Pictures of the button and the label, plain and skinned, in every state a
// user can reach, written to <build>/test-output for a look; the states'
// tell-tale pixels are checked against the classic palette and the test skin.
#include "SkinControlsFixture.h"
#include "TestSkin.h"

#include "controls/SkinButton.h"
#include "controls/SkinLabel.h"

#include "platform/gfx/SystemColors.h"
#include "platform/image/PngFile.h"

#include <string>
#include <vector>

namespace {

// These are the states a user can reach; labels use only Normal, Hot and Disabled.
enum class TUserState { Normal, Hot, Pressed, Focused, Disabled };
constexpr TUserState States[] = {TUserState::Normal, TUserState::Hot, TUserState::Pressed, TUserState::Focused,
                                  TUserState::Disabled};

class TPicturesTest : public TSkinControlsTest {
protected:
  // Puts `control` in `state` the way a user would (the mouse, a held button, the focus).
  void Reach(TWinControl& control, TUserState state) {
    // Each call first releases any held press over Parking and moves the focus there, so no
    // earlier state carries over. The enabled flag is then set, which alone gives the Disabled
    // state.
    Driver.Release(At(*Parking, 2, 2));
    Parking->SetFocus();
    control.SetEnabled(state != TUserState::Disabled);
    switch (state) {
      case TUserState::Hot: Driver.MoveMouse(At(control, 10, 10)); break;
      case TUserState::Pressed: Driver.Press(At(control, 10, 10)); break;
      case TUserState::Focused: control.SetFocus(); break;
      default: break;
    }
    Driver.Process();
  }
  // A label takes no focus or press, so only the mouse position and the enabled flag change it.
  void ReachLabel(TControl& label, TUserState state) {
    Driver.MoveMouse(At(*Parking, 2, 2));
    label.SetEnabled(state != TUserState::Disabled);
    if (state == TUserState::Hot) Driver.MoveMouse(At(label, 3, 3));
    Driver.Process();
  }
  // Lays pictures side by side, rows one under another, 4 pixels apart, twice the size.
  static void Save(const std::string& name, const std::vector<std::vector<TSurface>>& rows) {
    int width = 0, height = 4;
    for (const auto& row : rows) {
      int w = 4, h = 0;
      for (const TSurface& p : row) {
        w += p.Width() + 4;
        h = std::max(h, p.Height());
      }
      width = std::max(width, w);
      height += h + 4;
    }
    TSurface sheet(width * 2, height * 2);
    for (int y = 0; y < sheet.Height(); ++y)
      for (int x = 0; x < sheet.Width(); ++x) sheet.Row(y)[x] = 0xFF808080;
    int top = 4;
    for (const auto& row : rows) {
      int left = 4, h = 0;
      for (const TSurface& p : row) {
        for (int y = 0; y < p.Height() * 2; ++y)
          for (int x = 0; x < p.Width() * 2; ++x) sheet.Row(top * 2 + y)[left * 2 + x] = p.GetPixel(x / 2, y / 2);
        left += p.Width() + 4;
        h = std::max(h, p.Height());
      }
      top += h + 4;
    }
    SavePngFile(TestOutputFolder() / name, sheet);
  }

  // Parking can take the focus because of its tab stop, which lets Reach clear focus from the
  // control under test.
  TLuCustomControl* Parking = [this] {
    auto* parking = Make<TLuCustomControl>(TRect::FromSize(300, 250, 20, 20));
    parking->SetTabStop(true);
    return parking;
  }();
  TLuVestrel* Manager = MakeSkinnedManager(Form);
};

TEST_F(TPicturesTest, ButtonPlainAndSkinnedInEveryState) {
  auto* plain = Make<TLuSkinButton>(TRect::FromSize(20, 20, 90, 28));
  auto* skinned = Make<TLuSkinButton>(TRect::FromSize(20, 70, 90, 28));
  plain->SetCaption(u"Convert \u8F49\u63DB");
  skinned->SetCaption(u"Convert \u8F49\u63DB");
  skinned->SetVestrel(Manager);
  std::vector<TSurface> plainRow, skinnedRow;
  struct TExpect {
    COLORREF plainCorner;  // the face's top-left pixel
    COLORREF skinnedFace;
  };
  // The plain face's corner is the light edge in Normal, Hot and Disabled. It is black when
  // Pressed or Focused.
  const TExpect expected[] = {
      {GetSysColor(COLOR_BTNHIGHLIGHT), FaceNormal}, {GetSysColor(COLOR_BTNHIGHLIGHT), FaceHot},
      {RGB(0, 0, 0), FacePressed},                   {RGB(0, 0, 0), FaceFocused},
      {GetSysColor(COLOR_BTNHIGHLIGHT), FaceDisabled},
  };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    Reach(*plain, States[i]);
    plainRow.push_back(Picture(*plain));
    EXPECT_EQ(ColorRefFromPixel(plainRow.back().GetPixel(0, 0)), expected[i].plainCorner);
    Reach(*skinned, States[i]);
    skinnedRow.push_back(Picture(*skinned));
    // The skinned face is read 3 pixels in, away from the edge.
    EXPECT_EQ(ColorRefFromPixel(skinnedRow.back().GetPixel(3, 3)), expected[i].skinnedFace);
  }
  Save("button-states.png", {plainRow, skinnedRow});
}

TEST_F(TPicturesTest, StockButtonsWithTheirGlyphs) {
  std::vector<TSurface> row;
  // The enabled buttons come first, then the disabled ones. Each button is deleted after its
  // picture because all of them share the same bounds.
  for (bool enabled : {true, false})
    for (TBitBtnKind kind : {bkOK, bkCancel, bkHelp, bkRetry}) {
      auto* button = Make<TLuSkinButton>(TRect::FromSize(20, 20, 90, 28));
      button->SetKind(kind);
      button->SetEnabled(enabled);
      row.push_back(Picture(*button));
      if (kind == bkOK) {
        // The normal cell's green tick, the disabled cell's grey one; never the key.
        EXPECT_GT(CountNear(row.back(), enabled ? RGB(0, 150, 0) : RGB(128, 128, 128), 10), 8);
        EXPECT_EQ(CountNear(row.back(), RGB(255, 0, 255), 10), 0);
      }
      delete button;
    }
  Save("button-glyphs.png", {row});
}

TEST_F(TPicturesTest, LabelPlainAndSkinnedInEveryState) {
  auto* plain = Make<TLuSkinLabel>(TRect::FromSize(20, 20, 10, 10));
  auto* skinned = Make<TLuSkinLabel>(TRect::FromSize(20, 70, 10, 10));
  for (TLuSkinLabel* label : {plain, skinned}) label->SetCaption(u"&Text \u6587\u5B57");
  skinned->SetTransparent(false);
  skinned->SetVestrel(Manager);
  std::vector<TSurface> plainRow, skinnedRow;
  for (TUserState state : {TUserState::Normal, TUserState::Hot, TUserState::Disabled}) {
    ReachLabel(*plain, state);
    plainRow.push_back(Picture(*plain));
    ReachLabel(*skinned, state);
    skinnedRow.push_back(Picture(*skinned));
    // The top-right pixel shows the form through the plain, transparent label, and the skin's back
    // colour on the opaque, skinned label.
    EXPECT_EQ(ColorRefFromPixel(plainRow.back().GetPixel(plainRow.back().Width() - 1, 0)), FormColor);
    EXPECT_EQ(ColorRefFromPixel(skinnedRow.back().GetPixel(skinnedRow.back().Width() - 1, 0)), LabelBack);
  }
  Save("label-states.png", {plainRow, skinnedRow});
}

}  // namespace
