// Test support for the skinned controls: a form shown on a headless screen,
// controls made on it, the colours the screen shows at points of a control,
// and the folder pictures are written to. A failing test leaves its
// screenshot in that folder.
#pragma once

#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TLuVestrel;

class TSkinControlsTest : public ::testing::Test {
protected:
  TSkinControlsTest();
  ~TSkinControlsTest() override;
  void TearDown() override;

  // A control owned by the form and placed on `parent` (the form by default).
  template <class C>
  C* Make(TRect bounds, TWinControl* parent = nullptr) {
    auto* control = new C(Form);
    control->SetParent(parent ? parent : Form);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return control;
  }

  static TPoint At(const TControl& control, int x, int y) { return control.ClientToScreen({x, y}); }
  // Handles everything pending and takes a screenshot.
  TSurface Shot();
  // The colour `shot` shows at point (x, y) of `control`.
  static COLORREF ColorAt(const TSurface& shot, const TControl& control, int x, int y);
  // The control's whole area as the screen shows it.
  TSurface Picture(const TControl& control);
  // A new form read from a layout: a manager LuVestrel1 loading `manager`'s
  // skin (saved to the test output folder as `skinFile`), then `objects`.
  TForm* ReadSkinnedLayout(TLuVestrel& manager, const std::string& skinFile, const std::string& objects);

  THeadlessDriver Driver;
  std::unique_ptr<TScreen> ScreenObject;
  std::unique_ptr<TApplication> App;  // owns the forms; goes before the screen
  TForm* Form = nullptr;
};

// The picture as rows of letters from `legend` ('?' for any other colour).
std::vector<std::string> Letters(const TSurface& picture, const std::map<char, COLORREF>& legend);

// How many pixels of `picture` lie within `tolerance` of `color` in each
// channel (text is smoothed: only its cores show the colour itself).
int CountNear(const TSurface& picture, COLORREF color, int tolerance = 48);

// <build>/test-output, made when missing.
std::filesystem::path TestOutputFolder();

inline constexpr COLORREF FormColor = RGB(0, 128, 0);
