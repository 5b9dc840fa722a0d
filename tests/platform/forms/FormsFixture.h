// The forms tests' world: a window system on a headless display with the
// application and screen objects, plus probe controls that record what
// happens to them and paint themselves in one colour.
#pragma once

#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/forms/Application.h"
#include "platform/forms/GraphicControl.h"
#include "platform/forms/Screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Records the framework messages and events it sees as short words.
class TProbeGraphic : public TGraphicControl {
public:
  explicit TProbeGraphic(TComponent* owner, TColor face = clRed);
  std::vector<std::string> Log;
  TColor Face;
  bool Overpaint = false;  // paints far beyond its bounds (the parent must clip)

  void Dispatch(TMessage& message) override;

protected:
  void Paint() override;
};

class TProbeWindow : public TCustomControl {
public:
  explicit TProbeWindow(TComponent* owner, TColor face = clBlue);
  std::vector<std::string> Log;
  TColor Face;
  LRESULT DialogCode = 0;  // what WM_GETDLGCODE answers

  void Dispatch(TMessage& message) override;

protected:
  void Paint() override;
  void KeyDown(WORD& key, unsigned shift) override;
  void KeyPress(char16_t& key) override;
};

class FormsTest : public ::testing::Test {
protected:
  FormsTest();
  ~FormsTest() override;

  // A shown form owned by the application, its client area `client` on the screen.
  TForm* NewForm(const TRect& client);
  // Injected input is handled, and so is everything it caused.
  void Process() { Driver.Process(); }
  TPoint OnScreen(const TControl& control, TPoint client) const { return control.ClientToScreen(client); }
  TPixel PixelAt(TPoint screen);
  // The screen, saved as <build>/test-output/<Suite>.<Test>.png for a look when a check fails.
  void SaveScreenshot();

  THeadlessDriver Driver;
  std::unique_ptr<TApplication> App;
  std::unique_ptr<TScreen> ScreenObject;
  std::vector<std::string> Errors;  // messages of exceptions that reached the application
};

// A probe of `Class` with `face`, parented to `parent` at `bounds`.
template <class Class>
Class* AddProbe(TWinControl* parent, const TRect& bounds, TColor face) {
  auto* probe = new Class(parent->Owner() ? parent->Owner() : parent, face);
  probe->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  probe->SetParent(parent);
  return probe;
}

// A pixel of a COLORREF as the screen shows it.
TPixel ScreenPixel(COLORREF color);
