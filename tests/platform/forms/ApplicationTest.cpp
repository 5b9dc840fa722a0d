// The application: the event loop, re-entrant message processing, the
// exception display and the message box.
#include "FormsFixture.h"

#include "platform/forms/MessageBox.h"
#include "platform/forms/Timer.h"
#include "platform/win/WinApi.h"

#include <stdexcept>

namespace {

using TStrings = std::vector<std::string>;

// Captures the message boxes shown while it lives.
struct TPresenterRecorder {
  // While the recorder lives, each message box is captured as "caption: text" instead of being
  // shown.
  TPresenterRecorder() {
    MessageBoxPresenter = [this](const std::string& text, const std::string& caption) {
      Shown.push_back(caption + ": " + text);
    };
  }
  // Clears the presenter so later boxes are not written into a destroyed recorder.
  ~TPresenterRecorder() { MessageBoxPresenter = nullptr; }
  TStrings Shown;
};

// The message box on the screen, if one is up.
TCustomForm* MessageBoxForm() {
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i)->GetCaption() == "Box") return Screen->Forms(i);
  return nullptr;
}

}  // namespace

TEST_F(FormsTest, RunShowsTheMainFormAndReturnsOnceTerminated) {
  TForm* form = App->CreateForm<TForm>();
  auto* timer = new TTimer(form);
  timer->SetInterval(50);
  bool shownWhileRunning = false;
  // The timer fires inside Run's loop, records whether the main form is visible by then, and
  // terminates; without Terminate, Run would not return.
  timer->OnTimer = TNotifyEvent([&](TObject*) {
    shownWhileRunning = IsWindowVisible(form->HandleIfAllocated());
    App->Terminate();
  });
  App->Run();  // the headless clock moves while the loop waits
  EXPECT_TRUE(shownWhileRunning);
  EXPECT_TRUE(App->Terminated());
}

TEST_F(FormsTest, ProcessMessagesMayRunInsideAHandler) {
  TForm* form = NewForm(TRect::FromSize(100, 100, 200, 100));
  HWND window = form->HandleIfAllocated();
  TStrings order;
  // The previous WindowProc is captured by value and called for every message, so normal handling
  // still happens.
  form->WindowProc = [&, base = form->WindowProc](TMessage& message) {
    if (message.Msg == WM_APP) {
      order.push_back("outer begins");
      PostMessage(window, WM_APP + 1, 0, 0);
      // The nested call handles the just-posted WM_APP + 1 before the outer handler resumes, which
      // gives the expected order.
      App->ProcessMessages();
      order.push_back("outer ends");
    }
    if (message.Msg == WM_APP + 1) order.push_back("inner");
    base(message);
  };
  PostMessage(window, WM_APP, 0, 0);
  App->ProcessMessages();
  EXPECT_EQ(order, (TStrings{"outer begins", "inner", "outer ends"}));
}

TEST_F(FormsTest, ShowExceptionShowsFrameworkMessagesAndHidesOthers) {
  TPresenterRecorder boxes;
  App->SetTitle("Kelvaro1.0");
  // Clears the fixture's handler, so HandleException falls back to the message box that the
  // recorder captures.
  App->OnException = nullptr;
  App->HandleException(std::make_exception_ptr(EReadError("play.bmp: not a bitmap")), nullptr);
  App->HandleException(std::make_exception_ptr(std::runtime_error("internal")), nullptr);
  App->HandleException(std::make_exception_ptr(42), nullptr);
  // Only the framework's EReadError shows its message; a std::runtime_error and a thrown int both
  // show the application title with empty text.
  EXPECT_EQ(boxes.Shown, (TStrings{"Kelvaro1.0: play.bmp: not a bitmap", "Kelvaro1.0: ", "Kelvaro1.0: "}));
}

TEST_F(FormsTest, AnErrorInAnEventHandlerIsShownAndTheLoopGoesOn) {
  TForm* form = NewForm(TRect::FromSize(100, 100, 200, 100));
  auto* probe = AddProbe<TProbeGraphic>(form, TRect::FromSize(0, 0, 50, 50), clRed);
  int clicks = 0;
  probe->OnClick = TNotifyEvent([&](TObject*) {
    ++clicks;
    throw EConvertError("cannot convert");
  });
  Driver.Click({110, 110});
  EXPECT_EQ(GetCapture(), HWND(0));  // released although the handler failed
  // Both clicks reach OnClick, and each exception becomes one entry in the fixture's Errors.
  Driver.AdvanceClock(1000);         // not a double click
  Driver.Click({110, 110});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Errors, (TStrings{"cannot convert", "cannot convert"}));
}

TEST_F(FormsTest, TheMessageBoxWaitsForOkEnterEscapeOrTheCloseButton) {
  App->SetTitle("Box");
  struct TCase {
    const char* Name;
    std::function<void(TCustomForm& box)> Dismiss;
  } cases[] = {
      {"enter", [&](TCustomForm&) { Driver.Display().InjectKey(VK_RETURN, true, ssNone); }},
      {"escape", [&](TCustomForm&) { Driver.Display().InjectKey(VK_ESCAPE, true, ssNone); }},
      {"close", [&](TCustomForm& box) { PostMessage(box.HandleIfAllocated(), WM_CLOSE, 0, 0); }},
      {"ok", [&](TCustomForm& box) {
         TControl* button = box.Controls(0);
         TPoint centre = button->ClientToScreen({button->GetWidth() / 2, button->GetHeight() / 2});
         Driver.Display().InjectMouseMove(centre);
         Driver.Display().InjectMouseButton(TMouseButton::Left, true, centre);
         Driver.Display().InjectMouseButton(TMouseButton::Left, false, centre);
       }},
  };
  for (const TCase& c : cases) {
    // A timer acts while the box's own loop runs.
    TTimer timer(nullptr);
    timer.SetInterval(100);
    bool seen = false;
    timer.OnTimer = TNotifyEvent([&](TObject*) {
      TCustomForm* box = MessageBoxForm();
      // The timer keeps firing; early ticks find no box yet, and seen makes each case dismiss the
      // box only once.
      if (!box || seen) return;
      seen = true;
      if (std::string(c.Name) == "enter") SaveScreenshot();
      c.Dismiss(*box);
    });
    // ShowMessage blocks in the box's own loop, so returning means the dismissal worked.
    ShowMessage("\xC7\xEB\xB0\xB4 Ctrl+Enter");  // GBK text
    EXPECT_TRUE(seen) << c.Name;
    EXPECT_EQ(MessageBoxForm(), nullptr) << c.Name;
  }
}

TEST_F(FormsTest, MinimiseAndRestoreGoThroughReplaceableHandlers) {
  TForm* form = NewForm(TRect::FromSize(100, 100, 200, 100));
  App->SetMainForm(form);
  HWND window = form->HandleIfAllocated();
  // With no handlers set, minimise and restore act on the window itself.
  SendMessage(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(window));
  SendMessage(window, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsIconic(window));

  TStrings requests;
  App->OnMinimizeRequest = [&] { requests.push_back("minimise"); };
  App->OnRestoreRequest = [&] { requests.push_back("restore"); };
  SendMessage(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  // With the handlers set, the minimise request only calls OnMinimizeRequest, so the window never
  // becomes iconic and Restore only calls OnRestoreRequest.
  App->Restore();
  EXPECT_EQ(requests, (TStrings{"minimise", "restore"}));
  EXPECT_FALSE(IsIconic(window));
}
