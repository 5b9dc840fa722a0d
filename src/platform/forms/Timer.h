// TTimer: raises OnTimer every Interval milliseconds while Enabled and
// Interval > 0 (from its creation on: Enabled and 1000 ms by default), through the window system's timers
// (delivered as WM_TIMER to a hidden window by the event loop). An exception
// escaping OnTimer goes to the application's exception display.
#pragma once

#include "platform/framework/Component.h"
#include "platform/win/WinTypes.h"

class TTimer : public TComponent {
  DECLARE_CLASS(TTimer, TComponent)

public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool on);
  int GetInterval() const { return FInterval; }
  void SetInterval(int ms);  // negative intervals fail with an Exception

  TNotifyEvent OnTimer;
  void Loaded() override;

private:
  void UpdateTimer();
  void Tick();
  bool FEnabled = true;
  int FInterval = 1000;
  HWND FWindow = 0;  // a hidden window receiving WM_TIMER
};
