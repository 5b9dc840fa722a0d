// Pictures of the scroll bar, the memo and the scroll box, plain and skinned,
// in every state a user can reach, written to <build>/test-output for a look
// (one strip per control, states left to right); each state's tell-tale
// pixels are checked against the classic palette and the test skin.
#include "SkinControlsFixture.h"
#include "ScrollTestSkin.h"

#include "controls/SkinMemo.h"
#include "controls/SkinScrollBar.h"
#include "controls/SkinScrollBox.h"

#include "platform/controls/Panel.h"
#include "platform/gfx/SystemColors.h"
#include "platform/image/PngFile.h"
#include "platform/win/WinApi.h"

#include <string>
#include <vector>

namespace {

// The order here is the order of the pictures in each strip, and of the rows of the
// expected-colour table in the scroll bar test.
enum class TBarState { Normal, HotButton, PressedButton, HotSlider, DraggedSlider, PressedTrack, Disabled };
constexpr TBarState BarStates[] = {TBarState::Normal,    TBarState::HotButton,     TBarState::PressedButton,
                                   TBarState::HotSlider, TBarState::DraggedSlider, TBarState::PressedTrack,
                                   TBarState::Disabled};

class TScrollPicturesTest : public TSkinControlsTest {
protected:
  // Puts `bar` in `state` with the mouse (the pointer parked and the button up first).
  void Reach(TLuCustomScrollBar& bar, TBarState state) {
    Driver.Release(At(*Form, 400, 300));
    bar.SetEnabled(state != TBarState::Disabled);
    bar.SetPosition(30);
    TRect button = bar.GetRightBottomBtnRect(), slider = bar.GetSliderRect(), track = bar.GetRightBottomTrackRect();
    TPoint buttonPoint = At(bar, button.Left + 4, button.Top + 4);
    TPoint sliderPoint = At(bar, slider.Left + 4, slider.Top + 4);
    switch (state) {
      case TBarState::HotButton: Driver.MoveMouse(buttonPoint); break;
      case TBarState::PressedButton: Driver.Press(buttonPoint); break;
      case TBarState::HotSlider: Driver.MoveMouse(sliderPoint); break;
      case TBarState::DraggedSlider: Driver.Press(sliderPoint); break;
      // Far from the slider, so that the held track is still there to see.
      case TBarState::PressedTrack: Driver.Press(At(bar, track.Right - 3, track.Bottom - 3)); break;
      default: break;
    }
    Driver.Process();
  }
  // The pictures side by side, 4 dark blue pixels apart, written to the test output folder.
  static void SaveStrip(const std::string& name, const std::vector<TSurface>& pictures) {
    int width = 4, height = 0;
    for (const TSurface& p : pictures) {
      width += p.Width() + 4;
      height = std::max(height, p.Height() + 8);
    }
    TSurface strip(width, height);
    strip.Fill(strip.Bounds(), 0xFF204060);
    int left = 4;
    for (const TSurface& p : pictures) {
      for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) strip.Row(4 + y)[left + x] = p.GetPixel(x, y);
      left += p.Width() + 4;
    }
    SavePngFile(TestOutputFolder() / name, strip);
  }
  // The window's whole area (frame included) as the screen shows it.
  TSurface WindowPicture(TWinControl& control) {
    TSurface shot = Shot();
    TRect window;
    GetWindowRect(control.Handle(), window);
    TSurface picture(window.Width(), window.Height());
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) picture.Row(y)[x] = shot.GetPixel(window.Left + x, window.Top + y);
    return picture;
  }
  // Converts a picture pixel to a COLORREF, so that it compares directly with the skin constants
  // and GetSysColor.
  static COLORREF Pixel(const TSurface& picture, int x, int y) { return ColorRefFromPixel(picture.GetPixel(x, y)); }

  TLuVestrel* Manager = MakeScrollSkinManager(Form);
};

// The plain bars get a 1-pixel border and no manager; the skinned ones get the scroll test skin.
// All four get a page of 20, so their sliders are longer than the minimum.
TEST_F(TScrollPicturesTest, ScrollBarsPlainAndSkinnedInEveryState) {
  auto* plain = Make<TLuSkinScrollBar>(TRect::FromSize(20, 20, 121, 17));
  auto* skinned = Make<TLuSkinScrollBar>(TRect::FromSize(20, 60, 121, 17));
  auto* plainVertical = Make<TLuSkinScrollBar>(TRect::FromSize(200, 20, 17, 121));
  auto* skinnedVertical = Make<TLuSkinScrollBar>(TRect::FromSize(240, 20, 17, 121));
  plain->SetBorderWidth(1);
  plainVertical->SetBorderWidth(1);
  plainVertical->SetKind(sbVertical);
  skinnedVertical->SetKind(sbVertical);
  for (TLuSkinScrollBar* bar : {plain, skinned, plainVertical, skinnedVertical}) bar->SetPageSize(20);
  skinned->SetVestrel(Manager);
  skinnedVertical->SetVestrel(Manager);

  struct TExpect {
    COLORREF skinnedButton, skinnedSlider;
    COLORREF plainSlider;  // the slider's top-left pixel
  };
  const COLORREF light = GetSysColor(COLOR_3DLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
  // Row i belongs to BarStates[i]. In the Disabled row the slider values are never read, because
  // the slider checks run only while the bar is enabled.
  const TExpect expected[] = {
      {ArrowNormal, SliderNormal, light},  {ArrowHot, SliderNormal, light},   {ArrowPressed, SliderNormal, light},
      {ArrowNormal, SliderHot, light},     {ArrowNormal, SliderPressed, shadow}, {ArrowNormal, SliderNormal, light},
      {ArrowDisabled, 0, 0},
  };
  for (TLuSkinScrollBar* bar : {plain, skinned, plainVertical, skinnedVertical}) {
    std::vector<TSurface> strip;
    for (int i = 0; i < int(std::size(BarStates)); ++i) {
      SCOPED_TRACE(i);
      Reach(*bar, BarStates[i]);
      strip.push_back(Picture(*bar));
      const TSurface& picture = strip.back();
      TRect button = bar->GetRightBottomBtnRect(), slider = bar->GetSliderRect();
      TRect track = bar->GetRightBottomTrackRect();
      bool enabled = BarStates[i] != TBarState::Disabled;
      // On a skinned bar, the pixel 2 inside the button's top-left corner shows the arrow's state
      // colour, and the pixel 2 inside the right track's bottom-right corner shows the frame, or
      // the shadow colour while the track is held.
      if (bar->UseSkin()) {
        EXPECT_EQ(Pixel(picture, button.Left + 2, button.Top + 2), expected[i].skinnedButton);
        if (enabled) {
          EXPECT_EQ(Pixel(picture, slider.Left + 2, slider.Top + 2), expected[i].skinnedSlider);
        }
        EXPECT_EQ(Pixel(picture, track.Right - 2, track.Bottom - 2),
                  BarStates[i] == TBarState::PressedTrack ? shadow : BarFrame);
      } else {
        if (enabled) {
          EXPECT_EQ(Pixel(picture, slider.Left, slider.Top), expected[i].plainSlider);
        }
        if (BarStates[i] == TBarState::PressedTrack) {
          EXPECT_EQ(Pixel(picture, track.Right - 2, track.Bottom - 2), GetSysColor(COLOR_3DDKSHADOW));
        }
      }
      // A disabled bar shows no slider, while an enabled one here always does.
      EXPECT_EQ(bar->SliderVisible(), enabled);
    }
    std::string name = std::string("scrollbar-") + (bar->UseSkin() ? "skinned-" : "plain-") +
                       (bar->Vertical() ? "vertical" : "horizontal") + ".png";
    SaveStrip(name, strip);
  }
}

// A small second memo takes the focus away between states. Strip pictures 0 to 3 are normal, hot,
// focused and disabled with a single line; pictures 4 and 5 are enabled and disabled once 30 more
// lines overflow the memo.
TEST_F(TScrollPicturesTest, MemosPlainAndSkinnedInEveryState) {
  auto* parking = Make<TLuSkinMemo>(TRect::FromSize(350, 250, 20, 20));
  for (bool skin : {false, true}) {
    auto* memo = Make<TLuSkinMemo>(TRect::FromSize(20, 20, 160, 90));
    memo->SetScrollBars(ssVertical);
    memo->SetColor(TColor(RGB(255, 255, 255)));
    if (skin) memo->SetVestrel(Manager);
    memo->Lines().Add("Convert \xD7\xAA\xBB\xBB");  // GBK
    std::vector<TSurface> strip;
    // Each state starts from the pointer parked away from the memo and the focus on the parking
    // memo; only then is hover or focus applied.
    auto reach = [&](bool hot, bool focused, bool enabled) {
      Driver.MoveMouse(At(*Form, 400, 300));
      parking->SetFocus();
      memo->SetEnabled(enabled);
      if (hot) Driver.MoveMouse(At(*memo, 50, 30));
      if (focused) memo->SetFocus();
      Driver.Process();
      strip.push_back(WindowPicture(*memo));
    };
    reach(false, false, true);
    reach(true, false, true);
    reach(false, true, true);
    reach(false, false, false);
    for (int i = 0; i < 30; ++i) memo->Lines().Add("line " + std::to_string(i));
    reach(false, false, true);
    reach(false, false, false);
    for (size_t i = 0; i < strip.size(); ++i) {
      SCOPED_TRACE(i);
      bool disabled = i == 3 || i == 5;
      // Pixel (0, 0) is the outer frame ring, and (3, 80) is the background just inside the frame
      // near the bottom left.
      COLORREF ring = skin ? (disabled ? FrameDisabled : EditFrame) : GetSysColor(COLOR_BTNSHADOW);
      EXPECT_EQ(Pixel(strip[i], 0, 0), ring);
      EXPECT_EQ(Pixel(strip[i], 3, 80), skin ? EditBack : RGB(255, 255, 255));
    }
    // With the text overflowing, the toolkit bar covers the native one.
    TRect bar{160 - 2 - 17, 2, 160 - 2, 90 - 2};
    COLORREF arrow = skin ? ArrowNormal : GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(Pixel(strip[4], bar.Left + 3, bar.Bottom - 3), arrow);
    SaveStrip(std::string("memo-") + (skin ? "skinned" : "plain") + ".png", strip);
    // Each pass builds its own memo at the same place, so the previous one is deleted first.
    delete memo;
  }
}

// Pictures 0 to 3 are the box with the pointer away, hovered, holding six 28-pixel rows (168
// pixels of content in a 110-pixel box), and disabled.
TEST_F(TScrollPicturesTest, ScrollBoxesPlainAndSkinnedInEveryState) {
  for (bool skin : {false, true}) {
    auto* box = Make<TLuSkinScrollBox>(TRect::FromSize(20, 20, 140, 110));
    box->SetColor(TColor(RGB(255, 255, 255)));
    if (skin) box->SetVestrel(Manager);
    std::vector<TSurface> strip;
    Driver.MoveMouse(At(*Form, 400, 300));
    strip.push_back(WindowPicture(*box));
    Driver.MoveMouse(At(*box, 30, 30));
    strip.push_back(WindowPicture(*box));
    for (int i = 0; i < 6; ++i) {
      auto* row = new TPanel(Form);
      row->SetParent(box);
      row->SetBounds(0, i * 28, 100, 28);
      row->SetCaption(std::to_string(i));
    }
    strip.push_back(WindowPicture(*box));
    box->SetEnabled(false);
    strip.push_back(WindowPicture(*box));
    for (size_t i = 0; i < strip.size(); ++i) {
      SCOPED_TRACE(i);
      COLORREF ring = skin ? (i == 3 ? FrameDisabled : BoxFrame) : GetSysColor(COLOR_BTNSHADOW);
      EXPECT_EQ(Pixel(strip[i], 0, 0), ring);
      EXPECT_EQ(Pixel(strip[i], 120, 4), skin ? BoxBack : RGB(255, 255, 255));
      // The rows reach past the bottom edge; the border there is still the box's.
      if (skin) {
        // Row 109 is the last row of the 110-pixel-high window.
        EXPECT_EQ(Pixel(strip[i], 50, 109), ring);
      }
    }
    SaveStrip(std::string("scrollbox-") + (skin ? "skinned" : "plain") + ".png", strip);
    delete box;
  }
}

}  // namespace
