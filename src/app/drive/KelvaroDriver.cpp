/*
 * Drives the program's real main window on the headless display, one step at a time. The
 * constructor sends message boxes into FMessages, builds the window through the session, and wraps
 * the media player's notify handler so that notifications land in FMediaLog. It then shows the
 * window and processes what is pending. Perform sends each step to focusing, typing, keys, clicks,
 * clock runs, hue changes, reports or a screenshot. Name lookups go Form, then Control, then Memo,
 * and each throws std::runtime_error when its target is missing. Reports go through PrintBlock to
 * the stream given at construction.
 */
#include "app/drive/KelvaroDriver.h"

#include "app/drive/DriveReport.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Screen.h"
#include "platform/image/PngFile.h"
#include "platform/text/Encoding.h"
#include "platform/win/WinApi.h"

#include <cstring>
#include <stdexcept>

// One line per message box: line breaks inside a text are shown as "\n".
static std::string OneLine(const std::string& gbk) {
  std::string line;
  // Carriage returns are dropped, so a "\r\n" pair gives one marker: "a\r\nb" becomes a\nb.
  for (char c : GbkToUtf8(gbk)) {
    if (c == '\r') continue;
    line += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return line;
}

TKelvaroDriver::TKelvaroDriver(std::ostream& out) : FOut(out), FSession(FAudio) {
  // The caption argument is ignored. The lambda captures this, so it is reset in the destructor
  // and before the throw below.
  MessageBoxPresenter = [this](const std::string& text, const std::string&) { FMessages.push_back(OneLine(text)); };
  // Like the program, the driver shows no window when it could not be built.
  if (!FSession.CreateMainForm()) {
    // A constructor that throws runs no destructor, so the messages are printed here and the
    // presenter is cleared by hand.
    PrintBlock(FOut, "messages", FMessages);
    MessageBoxPresenter = nullptr;
    throw std::runtime_error("the main window could not be created");
  }
  // This must follow CreateMainForm, because it reads the form's player and its current OnNotify.
  WatchNotifications();
  Form().Show();
  FHeadless.Process();
}

TKelvaroDriver::~TKelvaroDriver() { MessageBoxPresenter = nullptr; }

// The sound report shows each notification where it arrived.
void TKelvaroDriver::WatchNotifications() {
  TMediaPlayerControl& player = *Form().MediaPlayer1;
  // The previous handler is captured by value. The log line is written before that handler runs,
  // so anything it makes the device do is logged after the notification.
  player.OnNotify = TNotifyEvent([this, &player, handler = player.OnNotify](TObject* sender) {
    FMediaLog.Note(player.NotifyValue() == nvSuccessful ? "notify successful" : "notify aborted");
    handler(sender);
  });
}

TForm1& TKelvaroDriver::Form() const {
  if (!FSession.Form()) throw std::runtime_error("the main window could not be created");
  return *FSession.Form();
}

TControl& TKelvaroDriver::Control(const std::string& name) const {
  TForm1& form = Form();
  // The form answers to its own name. FindComponent results that are not controls fail the cast
  // and fall through to the same error.
  if (name == form.Name()) return form;
  if (auto* control = dynamic_cast<TControl*>(form.FindComponent(name))) return *control;
  throw std::runtime_error("the main window has no control named \"" + name + "\"");
}

TCustomMemo& TKelvaroDriver::Memo(const std::string& name) const {
  if (auto* memo = dynamic_cast<TCustomMemo*>(&Control(name))) return *memo;
  throw std::runtime_error("\"" + name + "\" is no memo");
}

static TPoint CentreOf(const TControl& control) {
  // The centre uses integer halves, so a width of 75 gives x 37, then converts from client to
  // screen coordinates.
  return control.ClientToScreen({control.GetWidth() / 2, control.GetHeight() / 2});
}

// A user scrolls a row into view before reaching for it.
TPoint TKelvaroDriver::RowImageCentre(int row) {
  // RowImage throws std::out_of_range rather than runtime_error for a missing row. The row's
  // parent is scrolled into view and processed first, so the centre reflects the new position.
  TImage& image = RowImage(Form(), row);
  Form().ScrollBox1->ScrollInView(image.Parent());
  FHeadless.Process();
  return CentreOf(image);
}

void TKelvaroDriver::Focus(const std::string& name) {
  TForm1& form = Form();
  if (name == form.Name()) {
    // Clearing the active control and focusing the form's handle leaves no memo focused. Any other
    // name must be a memo.
    form.SetActiveControl(nullptr);
    SetFocus(form.Handle());
  } else {
    Memo(name).SetFocus();
  }
  FHeadless.Process();
}

// Both clocks move together, one millisecond at a time, so that sounds end
// and their notifications arrive at the moments they are due.
void TKelvaroDriver::RunFor(int ms) {
  // A zero or negative ms advances nothing.
  for (int i = 0; i < ms; ++i) {
    FAudio.AdvanceClock(1);
    FHeadless.AdvanceClock(1);
  }
}

void TKelvaroDriver::Dump(const std::string& what) {
  // Any name not listed below prints the message list under that name.
  if (what == "Memo1" || what == "Memo2")
    PrintBlock(FOut, what, MemoReport(Memo(what)));
  else if (what == "rows")
    PrintBlock(FOut, what, RowReport(Form()));
  else if (what == "files")
    PrintBlock(FOut, what, FileReport(Form()));
  else if (what == "sound")
    PrintBlock(FOut, what, FMediaLog.Lines());
  else if (what == "skin")
    PrintBlock(FOut, what, SkinReport(*Form().LuVestrel1));
  else if (what == "cursor")
    PrintBlock(FOut, what, {std::to_string(Screen->GetCursor())});
  else
    PrintBlock(FOut, what, FMessages);
}

static TSurface Crop(const TSurface& screen, const TRect& area) {
  // The window rectangle is clipped to the screen, so the row copies stay inside the screenshot. A
  // window at Left -10 and 100 wide keeps 90 columns starting at screen x 0.
  const TRect visible = area.Intersect(screen.Bounds());
  TSurface part(visible.Width(), visible.Height());
  for (int y = 0; y < visible.Height(); ++y)
    std::memcpy(part.Row(y), screen.Row(visible.Top + y) + visible.Left, sizeof(TPixel) * size_t(visible.Width()));
  return part;
}

void TKelvaroDriver::SaveWindowPng(const std::string& file) {
  TRect window;
  GetWindowRect(Form().Handle(), window);
  SavePngFile(file, Crop(FHeadless.Screenshot(), window));
}

void TKelvaroDriver::Perform(const TDriveStep& step) {
  switch (step.Action) {
    case TDriveAction::Focus: Focus(step.Name); break;
    case TDriveAction::Type: FHeadless.TypeText(std::string_view(step.Text)); break;
    case TDriveAction::Key: FHeadless.PressKey(step.Chord.VirtualKey, step.Chord.Shift); break;
    case TDriveAction::Set:
      Memo(step.Name).SetText(step.Text);
      FHeadless.Process();
      break;
    // Unlike rows, a plain control is clicked at its centre without scrolling it into view first.
    case TDriveAction::Click: FHeadless.Click(CentreOf(Control(step.Name))); break;
    case TDriveAction::ClickRow: FHeadless.Click(RowImageCentre(step.Number)); break;
    case TDriveAction::HoverRow: FHeadless.MoveMouse(RowImageCentre(step.Number)); break;
    case TDriveAction::Run: RunFor(step.Number); break;
    case TDriveAction::Hue:
      Form().LuVestrel1->SetDeltaHue(step.Number);
      FHeadless.Process();
      break;
    case TDriveAction::Dump: Dump(step.Name); break;
    case TDriveAction::Screenshot: SaveWindowPng(step.Text); break;
  }
}
