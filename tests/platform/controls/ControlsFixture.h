// Test support for the plain controls: a form shown on a headless screen,
// controls made on it, and the colours the screen shows at points of a
// control. A failing test leaves its screenshot in the test output folder.
#pragma once

#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

class TControlsTest : public ::testing::Test {
protected:
  TControlsTest();
  ~TControlsTest() override;
  void TearDown() override;

  // A control owned by the form and placed on `parent` (the form by default).
  template <class C>
  C* Make(TRect bounds, TWinControl* parent = nullptr) {
    auto* control = new C(Form);
    control->SetParent(parent ? parent : Form);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return control;
  }

  // The screen point of client point (x, y) of `control`.
  static TPoint At(const TControl& control, int x, int y) { return control.ClientToScreen({x, y}); }
  // Handles everything pending and takes a screenshot.
  TSurface Shot();
  // Saves the screen as <build>/test-output/<Suite>.<Test>.png for a person to look at.
  void SaveScreenshot();
  // The colour `shot` shows at client point (x, y) of `control`.
  static COLORREF ColorAt(const TSurface& shot, const TControl& control, int x, int y);
  // How many pixels of `control`'s client area show `color`.
  static int CountColor(const TSurface& shot, const TControl& control, COLORREF color);
  static COLORREF Sys(int index);

  THeadlessDriver Driver;
  std::unique_ptr<TScreen> ScreenObject;
  std::unique_ptr<TApplication> App;  // owns the forms; goes before the screen
  TForm* Form = nullptr;
};

// Text in the layout's code page from UTF-8 source text.
std::string Gbk(std::string_view utf8);
