/*
 * Ties a hook component to the shared subclass record of a control, found or created in the hook
 * list, reattaching it whenever the control or active flag changes and dropping the control on its
 * free notification.
 */
#include "controls/Hook.h"

#include "controls/ControlHook.h"

#include "platform/forms/Form.h"
#include "platform/framework/Published.h"

DEFINE_CLASS(TLuHook)

TLuHook::TLuHook(TComponent* owner) : TComponent(owner) {}

TLuHook::~TLuHook() {
  SetActive(false);
  SetWinControl(nullptr);
}

void TLuHook::SetActive(bool active) {
  // Repeating the current value does nothing.
  if (FActive == active) return;
  if (active)
    HookControl();
  else
    UnhookControl();
}

void TLuHook::HookControl() {
  // Without a control, or while destroying, only the flag is set.
  if (FControl && !ComponentState().Contains(csDestroying)) {
    TControlHook* record = HookListNeeded().FindOrCreate(FControl);
    // A record of a previous control is left first.
    if (FAttached && FAttached != record) Detach();
    record->Attach(this);
  }
  FActive = true;
}

void TLuHook::UnhookControl() {
  Detach();
  FActive = false;
}

void TLuHook::Detach() {
  if (FAttached) FAttached->Detach(this);
}

TWinControl* TLuHook::GetWinControl() const { return FAttached ? FAttached->Control() : FControl; }

void TLuHook::SetWinControl(TWinControl* control) {
  if (control == FControl) return;
  // Active survives the swap: detached from the old control, reattached to the new one.
  bool wasActive = FActive;
  UnhookControl();  // an emptied record frees itself later
  if (FControl) RemoveFreeNotification(FControl);
  FControl = control;
  if (FControl) FreeNotification(FControl);
  if (wasActive) HookControl();
}

TCustomForm* TLuHook::GetForm() const { return dynamic_cast<TCustomForm*>(GetWinControl()); }

HWND TLuHook::GetHandle() const { return FControl ? FControl->Handle() : 0; }

HWND TLuHook::GetHookHandle() const { return HookList() ? HookList()->Handle() : 0; }

void TLuHook::DoBeforeMessage(TMessage& message, bool& handled) {
  // MessageHandled sets this flag during Dispatch; the guard hands it back to the caller.
  FHandled = handled;
  struct THandOver {
    bool& Handled;
    const bool& Flag;
    ~THandOver() { Handled = Flag; }
  } handOver{handled, FHandled};
  Dispatch(message);
}

void TLuHook::DoAfterMessage(TMessage&, bool&) {}

void TLuHook::Dispatch(TMessage&) {}

void TLuHook::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FControl) {
    // The control is going: only its component part may be touched now.
    bool wasActive = FActive;
    SetWinControl(nullptr);
    // The active flag is restored, so a later control is attached again.
    FActive = wasActive;
  }
}
