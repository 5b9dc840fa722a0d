// TControlHook: the subclass record of one hooked window control. While it has
// clients (TLuHook) and the control's window exists, its own window procedure
// is installed on the window in place of the previous one, and every message
// passes: the before-phase (clients from the last attached to the first),
// the previous procedure (skipped when a client swallowed the message, except
// for WM_DESTROY), the after-phase. A client's exception goes to the
// application's exception display and the phase goes on.
//
// A record that loses its last client is freed later through HM_FREEHOOK.
// When the window is destroyed the record uninstalls itself and, unless the
// control is going away, posts HM_REHOOK to the hook list's utility window:
// the control is re-creating its window, and the record is installed on the
// new one when that message arrives. Empty records are freed the same
// deferred way (HM_FREEHOOK), never inside the procedure that emptied them.
//
// Uninstalling restores the previous procedure only while ours is still the
// window's; if somebody subclassed the window since, the window is left alone
// and our procedure keeps passing messages straight to the previous one.
//
// THookList: every record of the process and the utility window for posted
// work. Made on first need; FreeHookList frees the records and the window.
#pragma once

#include "platform/forms/WinControl.h"

#include <memory>
#include <vector>

class TLuHook;
class THookList;

enum : UINT {
  HM_REHOOK = 0xB0DE,
  HM_FREEHOOK = 0xB0DF,
};

class TControlHook {
public:
  explicit TControlHook(THookList& list);
  ~TControlHook();
  TControlHook(const TControlHook&) = delete;
  TControlHook& operator=(const TControlHook&) = delete;

  void Attach(TLuHook* hook);
  void Detach(TLuHook* hook);
  TWinControl* Control() const { return FControl; }
  void SetControl(TWinControl* control);
  bool HasClients() const { return !FClients.empty(); }
  const std::vector<TLuHook*>& Clients() const { return FClients; }
  // Our procedure is the window's now.
  bool Installed() const;
  void Install();
  void Uninstall();

private:
  // What the installed procedure reaches; it outlives the record while the
  // procedure may still be called from a window that was left subclassed.
  struct TRoute {
    TControlHook* Record = nullptr;
    WNDPROC Previous;
  };
  static LRESULT Route(const std::shared_ptr<TRoute>& route, HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  bool CanRunPhase() const;
  void RunPhase(TMessage& message, bool& handled, bool before);
  bool ControlGoing() const;

  THookList& FList;
  std::vector<TLuHook*> FClients;
  std::shared_ptr<TRoute> FRoute;
  WNDPROC FNewProc;
  bool FInstalled = false;  // the previous procedure is recorded
  TWinControl* FControl = nullptr;
  bool FDestroying = false;
};

class THookList {
public:
  THookList();
  ~THookList();
  THookList(const THookList&) = delete;
  THookList& operator=(const THookList&) = delete;

  HWND Handle() const { return FHandle; }
  // The first record for the control, else a new one in the list.
  TControlHook* FindOrCreate(TWinControl* control);
  // The first record for the control; null for none (and for a null control).
  TControlHook* FindHook(const TWinControl* control) const;
  bool Contains(const TControlHook* record) const;
  // Frees the record when it is in the list (the record's destructor calls it).
  void Remove(TControlHook* record);
  int Count() const { return int(FRecords.size()); }
  // Posts `message` for `record` to the utility window.
  bool Post(UINT message, TControlHook* record) const;

private:
  LRESULT UtilityProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

  std::vector<TControlHook*> FRecords;
  HWND FHandle = 0;
};

// The process-wide list; null until first made.
THookList* HookList();
THookList& HookListNeeded();
// Frees the list, its records and its utility window.
void FreeHookList();
