// TTimer: raises OnTimer every Interval milliseconds while Enabled, through
// the window system's timers (delivered as messages by the event loop).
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
  void SetInterval(int ms);

  TNotifyEvent OnTimer;

private:
  void UpdateTimer();
  bool FEnabled = true;
  int FInterval = 1000;
  HWND FWindow = 0;  // a hidden window receiving WM_TIMER
};
