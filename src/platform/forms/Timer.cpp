/*
 * Drives OnTimer from window-system timers delivered as WM_TIMER to a private hidden window. Every
 * change of Enabled or Interval, and Loaded, goes through UpdateTimer, which stops the timer and
 * starts it again only when the timer is enabled, the interval is positive and loading is done.
 */
#include "platform/forms/Timer.h"

#include "platform/forms/Application.h"
#include "platform/forms/PublishedEvent.h"
#include "platform/win/WinApi.h"

DEFINE_CLASS(TTimer,
  PUBLISHED(TTimer, Enabled, GetEnabled, SetEnabled).Default(true),
  PUBLISHED(TTimer, Interval, GetInterval, SetInterval).Default(1000),
  PUBLISHED_EVENT(TTimer, OnTimer))

namespace {

constexpr UINT_PTR TimerId = 1;

}  // namespace

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  auto procedure = [this](HWND window, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (msg != WM_TIMER) return DefWindowProc(window, msg, wParam, lParam);
    Tick();
    return 0;
  };
  FWindow = CreateWindowEx(0, WS_POPUP, {}, 0, 0, procedure);
  UpdateTimer();
}

TTimer::~TTimer() {
  if (TWindowSystem::CurrentOrNull()) DestroyWindow(FWindow);
}

void TTimer::SetEnabled(bool on) {
  if (FEnabled == on) return;
  FEnabled = on;
  UpdateTimer();
}

void TTimer::SetInterval(int ms) {
  if (ms < 0) throw Exception("Timer interval " + std::to_string(ms) + " is negative");
  if (FInterval == ms) return;
  FInterval = ms;
  UpdateTimer();
}

void TTimer::Loaded() {
  inherited::Loaded();
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  KillTimer(FWindow, TimerId);
  // Killing first lets a new interval replace the running timer. An interval of 0 leaves the timer
  // stopped, and while csLoading is set the start waits for Loaded.
  if (FEnabled && FInterval > 0 && !ComponentState().Contains(csLoading)) SetTimer(FWindow, TimerId, UINT(FInterval));
}

void TTimer::Tick() {
  try {
    OnTimer(this);
  } catch (...) {
    // Without an Application the exception leaves the window procedure unhandled.
    if (!Application) throw;
    Application->HandleException(std::current_exception(), this);
  }
}
