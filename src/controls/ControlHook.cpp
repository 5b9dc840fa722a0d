/*
 * Subclasses control windows so that TLuHook clients see each message before and after the
 * window's own procedure. THookList owns one TControlHook record per control, made on demand. It
 * also owns a hidden window whose posted HM_REHOOK and HM_FREEHOOK messages re-hook a re-created
 * window and free emptied records outside any window procedure. Each installed procedure reaches
 * its record through a shared TRoute, so a procedure left in place after its record is gone passes
 * messages to the one before it. In each phase, clients run from the last attached to the first
 * and stop at the first that sets handled. Exceptions from clients go to Application's handler.
 */
#include "controls/ControlHook.h"

#include "controls/Hook.h"

#include "platform/forms/Application.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowStyles.h"

#include <algorithm>

namespace {

// The list is held here, created by HookListNeeded and freed by FreeHookList. HookList returns
// null in between.
std::unique_ptr<THookList>& ListSlot() {
  static std::unique_ptr<THookList> list;
  return list;
}

void ShowClientError(TObject* sender) {
  if (Application) Application->HandleException(std::current_exception(), sender);
}

}  // namespace

THookList* HookList() { return ListSlot().get(); }

THookList& HookListNeeded() {
  if (!ListSlot()) ListSlot() = std::make_unique<THookList>();
  return *ListSlot();
}

void FreeHookList() { ListSlot().reset(); }

// --- TControlHook

TControlHook::TControlHook(THookList& list) : FList(list), FRoute(std::make_shared<TRoute>()) {
  FRoute->Record = this;
  // The lambda holds a copy of the shared route, not this, so the route lives as long as the
  // installed procedure.
  FNewProc = MakeWndProc([route = FRoute](HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    return Route(route, window, msg, wParam, lParam);
  });
}

TControlHook::~TControlHook() {
  // Set first, so that Install refuses and Detach posts no free message while the record is taken
  // apart.
  FDestroying = true;
  FList.Remove(this);
  while (!FClients.empty()) {
    // Clients are only marked detached; Detach is not called for them.
    FClients.back()->FAttached = nullptr;
    FClients.pop_back();
  }
  SetControl(nullptr);
  // A null Record makes any procedure still installed forward straight to the previous one.
  FRoute->Record = nullptr;
}

void TControlHook::Attach(TLuHook* hook) {
  // A hook attached twice is kept once, but Install is still tried, so attaching again re-hooks a
  // window whose procedure was lost.
  if (std::find(FClients.begin(), FClients.end(), hook) == FClients.end()) {
    FClients.push_back(hook);
    hook->FAttached = this;
    SetControl(hook->FControl);
  }
  Install();
}

void TControlHook::Detach(TLuHook* hook) {
  hook->FAttached = nullptr;
  std::erase(FClients, hook);
  if (!FClients.empty()) return;
  Uninstall();
  // A control that is going away must not be found by its address again.
  if (ControlGoing()) FControl = nullptr;
  // Freed later, never inside the window procedure that emptied it.
  if (!FDestroying) FList.Post(HM_FREEHOOK, this);
}

void TControlHook::SetControl(TWinControl* control) {
  if (control == FControl) return;
  Uninstall();
  FControl = control;
  if (HasClients()) Install();
}

bool TControlHook::ControlGoing() const {
  return FControl && FControl->ComponentState().Contains(csDestroying);
}

bool TControlHook::Installed() const {
  return FControl && FControl->HandleAllocated() && GetWindowProc(FControl->HandleIfAllocated()) == FNewProc;
}

void TControlHook::Install() {
  // Nothing is installed without a control, while destroying, for a control going away, or at
  // design time. Handle() may create the window.
  if (!FControl || FDestroying || ControlGoing() || FControl->ComponentState().Contains(csDesigning)) return;
  HWND window = FControl->Handle();
  if (GetWindowProc(window) == FNewProc) return;
  // The replaced procedure is saved in the route, where Route and WindowProcedure pass messages on
  // to it.
  FRoute->Previous = SetWindowProc(window, FNewProc);
  FInstalled = true;
}

void TControlHook::Uninstall() {
  if (FControl && FInstalled && !ControlGoing() && FControl->HandleAllocated()) {
    HWND window = FControl->HandleIfAllocated();
    // Somebody subclassed the window over us: leave it; our procedure keeps
    // passing messages on to the one before us.
    if (GetWindowProc(window) == FNewProc) SetWindowProc(window, FRoute->Previous);
  }
  FInstalled = false;
}

LRESULT TControlHook::Route(const std::shared_ptr<TRoute>& route, HWND window, UINT msg, WPARAM wParam,
                            LPARAM lParam) {
  if (route->Record) return route->Record->WindowProcedure(window, msg, wParam, lParam);
  return CallWindowProc(route->Previous, window, msg, wParam, lParam);
}

bool TControlHook::CanRunPhase() const { return HasClients() && FControl && !FDestroying && !ControlGoing(); }

void TControlHook::RunPhase(TMessage& message, bool& handled, bool before) {
  if (!CanRunPhase()) return;
  // A client may detach (or go) while it handles the message.
  std::vector<TLuHook*> clients = FClients;
  for (auto it = clients.rbegin(); it != clients.rend(); ++it) {
    // A client removed by an earlier client's handling is skipped.
    if (std::find(FClients.begin(), FClients.end(), *it) == FClients.end()) continue;
    try {
      if (before)
        (*it)->DoBeforeMessage(message, handled);
      else
        (*it)->DoAfterMessage(message, handled);
    } catch (...) {
      ShowClientError(*it);
    }
    // Once a client sets handled, later clients in this phase are not called.
    if (handled) return;
  }
}

LRESULT TControlHook::WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  WNDPROC previous = FRoute->Previous;  // kept: a client may uninstall us meanwhile
  // A record with no control passes every message straight on.
  if (!FControl) return CallWindowProc(previous, window, msg, wParam, lParam);
  TMessage message{msg, wParam, lParam, 0};
  bool handled = false;
  // WM_QUIT skips the before phase.
  if (msg != WM_QUIT) RunPhase(message, handled, true);
  // WM_DESTROY always reaches the window's own procedure, even when a client handled it. The after
  // phase starts from the before phase's handled flag.
  if (!handled || msg == WM_DESTROY) {
    bool afterHandled = handled;
    try {
      message.Result = CallWindowProc(previous, window, message.Msg, message.WParam, message.LParam);
    } catch (...) {
      // The after phase runs even when the window's procedure throws; the exception is then
      // rethrown.
      RunPhase(message, afterHandled, false);
      throw;
    }
    RunPhase(message, afterHandled, false);
  }
  if (msg == WM_DESTROY) {
    Uninstall();
    // The control is re-creating its window: hook the new one once it exists.
    if (!FDestroying && !ControlGoing()) FList.Post(HM_REHOOK, this);
  }
  return message.Result;
}

// --- THookList

THookList::THookList() {
  // Without a window system there is no utility window, so Post returns false and no record is
  // re-hooked or freed by message.
  if (!TWindowSystem::CurrentOrNull()) return;
  FHandle = CreateWindowEx(0, WS_POPUP, TRect{}, 0, 0,
                           [this](HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
                             return UtilityProcedure(window, msg, wParam, lParam);
                           });
}

THookList::~THookList() {
  while (!FRecords.empty()) delete FRecords.back();
  if (FHandle && TWindowSystem::CurrentOrNull()) DestroyWindow(FHandle);
}

TControlHook* THookList::FindOrCreate(TWinControl* control) {
  if (TControlHook* found = FindHook(control)) return found;
  // The record is listed before SetControl. If SetControl throws, deleting the record also unlists
  // it.
  auto* record = new TControlHook(*this);
  FRecords.push_back(record);
  try {
    record->SetControl(control);
  } catch (...) {
    delete record;
    throw;
  }
  return record;
}

TControlHook* THookList::FindHook(const TWinControl* control) const {
  if (!control) return nullptr;
  // This is a linear search that returns the first record for the control.
  auto found = std::find_if(FRecords.begin(), FRecords.end(), [&](auto* r) { return r->Control() == control; });
  return found == FRecords.end() ? nullptr : *found;
}

bool THookList::Contains(const TControlHook* record) const {
  return std::find(FRecords.begin(), FRecords.end(), record) != FRecords.end();
}

void THookList::Remove(TControlHook* record) { std::erase(FRecords, record); }

bool THookList::Post(UINT message, TControlHook* record) const {
  // The record's address travels in lParam.
  return FHandle && PostMessage(FHandle, message, 0, LPARAM(record));
}

LRESULT THookList::UtilityProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* record = reinterpret_cast<TControlHook*>(lParam);
  try {
    switch (msg) {
      case HM_REHOOK:
        // Contains guards against a record that was deleted after the message was posted.
        if (Contains(record)) record->Install();
        return 0;
      case HM_FREEHOOK:
        // A record that gained a client after the post is kept.
        if (Contains(record) && !record->HasClients()) delete record;
        return 0;
    }
  } catch (...) {
    ShowClientError(nullptr);
    return 0;
  }
  return DefWindowProc(window, msg, wParam, lParam);
}
