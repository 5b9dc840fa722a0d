// The window message hook: several hooks on one control in order, swallowing,
// the destroy message, detaching, other subclasses, re-creation and errors.
#include "SkinControlsFixture.h"

#include "controls/ControlHook.h"
#include "controls/Hook.h"

#include "platform/win/WinApi.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr UINT WM_PROBE = WM_USER + 7;

using TLog = std::vector<std::string>;

// A windowed control that logs the probe messages reaching it.
class TLoggingControl : public TWinControl {
public:
  TLoggingControl(TComponent* owner, TLog& log) : TWinControl(owner), FLog(log) {}
  void Dispatch(TMessage& message) override {
    if (message.Msg == WM_PROBE) {
      FLog.push_back("control");
      message.Result = 42;
      return;
    }
    TWinControl::Dispatch(message);
  }

private:
  TLog& FLog;
};

// A hook that logs its phases for the probe (and destroy) messages.
class TLoggingHook : public TLuHook {
public:
  TLoggingHook(TComponent* owner, TLog& log, std::string name) : TLuHook(owner), FLog(log), FName(std::move(name)) {}
  bool Swallow = false;
  bool Throw = false;
  void Dispatch(TMessage& message) override {
    if (message.Msg != WM_PROBE && message.Msg != WM_DESTROY) return;
    FLog.push_back(FName + ".before");
    if (Throw) throw std::runtime_error(FName + " failed");
    if (Swallow) MessageHandled();
  }
  void DoAfterMessage(TMessage& message, bool&) override {
    if (message.Msg == WM_PROBE) FLog.push_back(FName + ".after=" + std::to_string(message.Result));
  }

private:
  TLog& FLog;
  std::string FName;
};

class THookTest : public TSkinControlsTest {
protected:
  THookTest() {
    App->OnException = [this](const std::exception_ptr& error, TObject*) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log.push_back(std::string("error: ") + e.what());
      }
    };
  }
  TLuHook* Hook(const std::string& name) {
    auto* hook = new TLoggingHook(Form, Log, name);
    hook->SetWinControl(Control);
    return hook;
  }
  TLog Probe() {
    Log.clear();
    SendMessage(Control->Handle(), WM_PROBE, 0, 0);
    return Log;
  }

  TLog Log;
  TLoggingControl* Control = [this] {
    auto* control = new TLoggingControl(Form, Log);
    control->SetParent(Form);
    control->SetBounds(10, 10, 50, 20);
    return control;
  }();
};

TEST_F(THookTest, TheLaterHookSeesEachMessageFirstInBothPhases) {
  Hook("a");
  Hook("b");
  EXPECT_EQ(Probe(), (TLog{"b.before", "a.before", "control", "b.after=42", "a.after=42"}));
  EXPECT_EQ(HookList()->Count(), 1);  // one record for the control
}

TEST_F(THookTest, ASwallowedMessageReachesNeitherEarlierHooksNorTheControl) {
  Hook("a");
  auto* b = static_cast<TLoggingHook*>(Hook("b"));
  b->Swallow = true;
  EXPECT_EQ(Probe(), (TLog{"b.before"}));
}

TEST_F(THookTest, AFailingHookIsReportedAndTheOthersGoOn) {
  Hook("a");
  static_cast<TLoggingHook*>(Hook("b"))->Throw = true;
  EXPECT_EQ(Probe(), (TLog{"b.before", "error: b failed", "a.before", "control", "b.after=42", "a.after=42"}));
}

TEST_F(THookTest, DetachingRestoresTheWindowsProcedureUnlessSubclassedSince) {
  HWND window = Control->Handle();
  WNDPROC original = GetWindowProc(window);
  TLuHook* a = Hook("a");
  TLuHook* b = Hook("b");
  b->SetActive(false);
  EXPECT_EQ(Probe(), (TLog{"a.before", "control", "a.after=42"}));
  a->SetActive(false);
  EXPECT_EQ(GetWindowProc(window), original);
  EXPECT_EQ(Probe(), (TLog{"control"}));

  // Somebody subclasses over the hook: detaching leaves their procedure in place.
  a->SetActive(true);
  WNDPROC hooked = GetWindowProc(window);
  WNDPROC over = MakeWndProc([this, hooked](HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PROBE) Log.push_back("over");
    return CallWindowProc(hooked, w, msg, wp, lp);
  });
  SetWindowProc(window, over);
  a->SetActive(false);
  EXPECT_EQ(GetWindowProc(window), over);
  EXPECT_EQ(Probe(), (TLog{"over", "control"}));
  // Empty records go, later; the procedure left under theirs still passes messages on.
  Driver.Process();
  EXPECT_EQ(HookList()->Count(), 0);
  EXPECT_EQ(Probe(), (TLog{"over", "control"}));
}

TEST_F(THookTest, DestroyAlwaysReachesTheWindowAndTheHookComesBackOnTheNewOne) {
  auto* a = static_cast<TLoggingHook*>(Hook("a"));
  a->Swallow = true;  // even a swallowed WM_DESTROY reaches the window
  HWND old = Control->Handle();
  Log.clear();
  Control->RecreateWnd();
  EXPECT_EQ(Log, (TLog{"a.before"}));
  EXPECT_NE(Control->Handle(), old);
  a->Swallow = false;
  // Until the posted re-hook arrives, the new window is not watched.
  EXPECT_EQ(Probe(), (TLog{"control"}));
  Driver.Process();
  EXPECT_EQ(Probe(), (TLog{"a.before", "control", "a.after=42"}));
}

TEST_F(THookTest, AControlGoingAwayLeavesItsHooksUnattached) {
  TLuHook* a = Hook("a");
  delete Control;
  Control = nullptr;
  EXPECT_EQ(a->GetWinControl(), nullptr);
  EXPECT_TRUE(a->GetActive());
  Driver.Process();
  EXPECT_EQ(HookList()->Count(), 0);
}

}  // namespace
