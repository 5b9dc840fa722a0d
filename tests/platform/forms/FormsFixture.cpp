/*
 * Implements the forms tests' probes and fixture. Each probe turns the messages MessageWord knows
 * into short words in its Log before passing them on, and paints itself in its single Face colour.
 * The fixture creates the application and screen objects and routes exceptions that reach the
 * application into Errors. It also offers helpers that build shown forms and read pixels from the
 * headless driver's screenshot.
 */
#include "FormsFixture.h"

#include "TestOutput.h"

#include "platform/gfx/SystemColors.h"
#include "platform/win/WinApi.h"

namespace {

std::string MessageWord(UINT msg) {
  switch (msg) {
    case CM_MOUSEENTER: return "enter";
    case CM_MOUSELEAVE: return "leave";
    case CM_ENTER: return "cm-enter";
    case CM_EXIT: return "cm-exit";
    case WM_LBUTTONDOWN: return "ldown";
    case WM_LBUTTONUP: return "lup";
    case WM_LBUTTONDBLCLK: return "ldbl";
    case WM_CAPTURECHANGED: return "capture-changed";
    // Unlisted messages map to an empty word, which the probes skip instead of logging.
    default: return {};
  }
}

}  // namespace

TProbeGraphic::TProbeGraphic(TComponent* owner, TColor face) : TGraphicControl(owner), Face(face) {
  FControlStyle.Include(csOpaque);
}

void TProbeGraphic::Dispatch(TMessage& message) {
  if (std::string word = MessageWord(message.Msg); !word.empty()) Log.push_back(word);
  TGraphicControl::Dispatch(message);
}

void TProbeGraphic::Paint() {
  // Overpaint grows the area by 50 pixels on every side: a 50×50 probe fills from (−50, −50) to
  // (100, 100), which only the parent's clipping can hold back.
  TRect area = Overpaint ? ClientRect().Inflate(50, 50) : ClientRect();
  Canvas().Handle()->FillRect(area, Face);
}

TProbeWindow::TProbeWindow(TComponent* owner, TColor face) : TCustomControl(owner), Face(face) {
  FControlStyle.Include(csOpaque);
  SetTabStop(true);
}

void TProbeWindow::Dispatch(TMessage& message) {
  // WM_GETDLGCODE is answered from DialogCode and is neither logged nor passed to the base class.
  if (message.Msg == WM_GETDLGCODE) {
    message.Result = DialogCode;
    return;
  }
  if (std::string word = MessageWord(message.Msg); !word.empty()) Log.push_back(word);
  TCustomControl::Dispatch(message);
}

void TProbeWindow::Paint() { Canvas().Handle()->FillRect(ClientRect(), Face); }

void TProbeWindow::KeyDown(WORD& key, unsigned shift) {
  Log.push_back("keydown " + std::to_string(key) + (shift & ssCtrl ? " ctrl" : ""));
}

void TProbeWindow::KeyPress(char16_t& key) { Log.push_back("char " + std::to_string(int(key))); }

FormsTest::FormsTest()
    : App(std::make_unique<TApplication>(nullptr)), ScreenObject(std::make_unique<TScreen>(nullptr)) {
  // Exceptions reaching the application are collected as messages instead of being displayed.
  App->OnException = [this](const std::exception_ptr& error, TObject*) { Errors.push_back(ExceptionMessage(error)); };
}

FormsTest::~FormsTest() {
  // The explicit resets destroy App before ScreenObject; the members' default order would destroy
  // ScreenObject first.
  App.reset();
  ScreenObject.reset();
}

TForm* FormsTest::NewForm(const TRect& client) {
  auto* form = new TForm(App.get());
  form->SetBorderStyle(bsSingleForm);
  form->SetClientWidth(client.Width());
  form->SetClientHeight(client.Height());
  // offset is the distance from the window's corner to its client origin. With an offset of (3,
  // 22) and a client wanted at (100, 100), the window goes to (97, 78).
  TPoint offset = form->ClientToScreen({0, 0}) - TPoint{form->GetLeft(), form->GetTop()};
  form->SetBounds(client.Left - offset.X, client.Top - offset.Y, form->GetWidth(), form->GetHeight());
  form->Show();
  // Processing lets the newly shown form be handled and drawn before the caller inspects it.
  Process();
  return form;
}

TPixel FormsTest::PixelAt(TPoint screen) {
  // A full screenshot is taken for each pixel read.
  TSurface shot = Driver.Screenshot();
  return shot.GetPixel(screen.X, screen.Y);
}

void FormsTest::SaveScreenshot() { SaveTestScreenshot(Driver.Screenshot()); }

TPixel ScreenPixel(COLORREF color) { return PixelFromColorRef(ResolveColor(color)); }
