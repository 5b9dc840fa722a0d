// TLuHook: a component that watches the messages of one window control it
// does not own, before and after the control's own window procedure, and may
// swallow them. Descendants handle messages by number in Dispatch (as
// controls do) and call MessageHandled() to swallow one; the skinned window
// frame is such a hook on its form.
//
// Several hooks may watch one control: they share one TControlHook (the
// control's subclass record, ControlHook.h). The most recently attached hook
// sees each message first; a hook that swallows a message in the before-phase
// keeps it from the hooks attached earlier, the control and the after-phase.
//
// A hook is created active and attaches as soon as it has a control; it
// detaches on SetActive(false), on a new control and on destruction.
#pragma once

#include "platform/forms/WinControl.h"

class TControlHook;
class TCustomForm;

class TLuHook : public TComponent {
  DECLARE_CLASS(TLuHook, TComponent)

public:
  explicit TLuHook(TComponent* owner);
  ~TLuHook() override;

  bool GetActive() const { return FActive; }
  void SetActive(bool active);
  // Attaches to the control's record (made when needed); Active becomes true
  // also without a control, so that a later SetWinControl attaches.
  void HookControl();
  void UnhookControl();

  // The attached record's control, else the stored one.
  TWinControl* GetWinControl() const;
  void SetWinControl(TWinControl* control);
  // The control when it is a form, else null.
  TCustomForm* GetForm() const;
  // The stored control's window; 0 without a control.
  HWND GetHandle() const;
  // The hook list's utility window; 0 while there is no list.
  HWND GetHookHandle() const;

  // Swallows the message being dispatched (for Dispatch handlers).
  void MessageHandled() { FHandled = true; }

  // The before-phase: Dispatch with `handled` as the starting value of the
  // handled flag; `handled` receives the flag, also when Dispatch throws.
  virtual void DoBeforeMessage(TMessage& message, bool& handled);
  // The after-phase: nothing in the base.
  virtual void DoAfterMessage(TMessage& message, bool& handled);
  // This hook's own handlers by message number; the base has none.
  virtual void Dispatch(TMessage& message);

protected:
  void Notification(TComponent* component, TOperation operation) override;

private:
  void Detach();

  TWinControl* FControl = nullptr;
  TControlHook* FAttached = nullptr;
  bool FActive = true;
  bool FHandled = false;

  friend class TControlHook;
};
