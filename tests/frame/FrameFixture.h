// Test support for the window frame: a form on a headless screen with a frame
// component, screen colours at window points, and the folder pictures go to.
// A failing test leaves its screenshot there.
#pragma once

#include "frame/SkinForm.h"

#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class TFrameTest : public ::testing::Test {
protected:
  TFrameTest();
  ~TFrameTest() override;
  void TearDown() override;

  // Gives the form (at 40, 30, 300 x 200) a frame of type F, with `manager` for a skinned one, and shows it.
  template <class F>
  F* Dress(TLuVestrel* manager = nullptr) {
    auto* frame = new F(Form);
    if constexpr (std::is_same_v<F, TLuSkinForm>) frame->SetVestrel(manager);
    Form->Show();
    Driver.Process();
    return frame;
  }
  // A screen point of the window (window coordinates).
  TPoint At(int x, int y) const { return {Form->GetLeft() + x, Form->GetTop() + y}; }
  COLORREF ColorAt(int x, int y);
  // The window's pixels as the screen shows them, saved as <name>.png in the output folder.
  TSurface SaveWindow(const std::string& name);

  THeadlessDriver Driver;
  std::unique_ptr<TScreen> ScreenObject;
  std::unique_ptr<TApplication> App;
  TForm* Form = nullptr;
};

std::filesystem::path FrameOutputFolder();
inline constexpr COLORREF FormColor = RGB(0, 128, 0);
