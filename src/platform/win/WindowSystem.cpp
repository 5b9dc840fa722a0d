/*
 * Runs the process's single window system: the constructor registers it in GCurrent, and window
 * creation and destruction drive WM_NCCREATE/WM_CREATE and WM_DESTROY/WM_NCDESTROY through
 * SendMessage. PeekMessage pumps display events into FInput, runs posted tasks, then TakeMessage
 * looks at posted messages, routed input, WM_QUIT, a WM_PAINT built on demand and due timers, in
 * that order. FCallDepth counts sends and dispatches in progress, so records of destroyed windows
 * are freed by CollectGarbage only when no procedure is on the stack. FTimerHorizon caps which
 * timers count as due: ProcessMessages lowers it and WaitMessage lifts it.
 */
#include "platform/win/WindowSystem.h"

#include "platform/win/Caret.h"
#include "platform/win/Cursors.h"
#include "platform/win/DefWindowProc.h"
#include "platform/win/FocusManager.h"
#include "platform/win/KeyboardInput.h"
#include "platform/win/Messages.h"
#include "platform/win/MouseInput.h"
#include "platform/win/ScrollBars.h"
#include "platform/win/Tray.h"
#include "platform/win/WindowPainter.h"
#include "platform/win/WindowPositioner.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The instance Current() returns: set by the constructor and cleared by the destructor.
TWindowSystem* GCurrent = nullptr;

// Counts a send or dispatch in progress, also when the procedure throws.
class TCallDepth {
public:
  // While FCallDepth is above zero, PeekMessage leaves removed window records alive.
  explicit TCallDepth(int& depth) : FDepth(depth) { ++FDepth; }
  ~TCallDepth() { --FDepth; }
  TCallDepth(const TCallDepth&) = delete;
  TCallDepth& operator=(const TCallDepth&) = delete;

private:
  int& FDepth;
};

TNativeKind NativeKindOf(DWORD style, DWORD exStyle) {
  // Only WS_EX_TOOLWINDOW windows get a kind other than Normal. Among them, a WS_POPUP that lacks
  // one of WS_CAPTION's two bits is a Popup. For example, WS_POPUP|WS_BORDER gives Popup, while
  // WS_POPUP|WS_CAPTION gives ToolWindow.
  if (!(exStyle & WS_EX_TOOLWINDOW)) return TNativeKind::Normal;
  return (style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION ? TNativeKind::Popup : TNativeKind::ToolWindow;
}

}  // namespace

TWindowSystem::TWindowSystem(TDisplay& display)
    : FDisplay(display),
      FPositioner(std::make_unique<TWindowPositioner>(*this)),
      FPainter(std::make_unique<TWindowPainter>(*this)),
      FMouse(std::make_unique<TMouseInput>(*this)),
      FKeyboard(std::make_unique<TKeyboardInput>(*this)),
      FFocus(std::make_unique<TFocusManager>(*this)),
      FCaret(std::make_unique<TCaret>(*this)),
      FCursors(std::make_unique<TCursors>(*this)),
      FTray(std::make_unique<TTray>(*this)),
      FScrollBars(std::make_unique<TScrollBars>(*this)) {
  // A throw here skips the destructor, so GCurrent keeps pointing at the existing instance.
  if (GCurrent != nullptr) throw std::logic_error("TWindowSystem: a window system exists already");
  GCurrent = this;
}

// Windows still alive at the end go without messages: the objects behind
// their procedures may be gone already.
TWindowSystem::~TWindowSystem() {
  // With this set, SendMessage returns 0 without calling any procedure, which is how the windows
  // below are destroyed without messages.
  FShuttingDown = true;
  // Only the native windows of top-level windows are destroyed here, and their records stay in
  // FTree.
  for (HWND h : TWindowList(FTree.TopLevels())) FDisplay.DestroyNativeWindow(h);
  FTray.reset();
  FCursors.reset();
  if (GCurrent == this) GCurrent = nullptr;
}

TWindowSystem& TWindowSystem::Current() {
  if (GCurrent == nullptr) throw std::logic_error("No window system: create a TWindowSystem with a display first");
  return *GCurrent;
}

TWindowSystem* TWindowSystem::CurrentOrNull() { return GCurrent; }

int TWindowSystem::Metric(int index) const {
  return SystemMetric(index, FDisplay.ScreenSize(), FDisplay.WorkArea());
}

// --- windows

void TWindowSystem::CreateNativeWindow(const TWindow& window) {
  TNativeWindowInfo info;
  info.Bounds = window.Rect;
  info.Kind = NativeKindOf(window.Style, window.ExStyle);
  info.TopMost = window.ExStyle & WS_EX_TOPMOST;
  info.Title = window.Text;
  FDisplay.CreateNativeWindow(window.Handle, info);
}

TWindow& TWindowSystem::NewWindowRecord(const TCreateWindowParams& params, HWND parent, HWND owner) {
  TWindow& w = FTree.Add(parent, owner, params.ExStyle);
  // The record starts hidden and neither minimized nor maximized. ShowCreated applies these bits
  // from params.Style only after the creation messages succeed.
  w.Style = params.Style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  w.ClassStyle = params.ClassStyle;
  w.Id = params.Id;
  w.Proc = params.Proc;
  w.Text = params.Text;
  w.Background = params.Background;
  w.ClassCursor = params.Cursor;
  // Width and height are clamped to [0, MAX_WINDOW_EXTENT] while the position is kept, so a width
  // of -5 becomes 0.
  w.Rect = TRect::FromSize(params.Bounds.Left, params.Bounds.Top, std::clamp(params.Bounds.Width(), 0, MAX_WINDOW_EXTENT),
                           std::clamp(params.Bounds.Height(), 0, MAX_WINDOW_EXTENT));
  w.NormalRect = w.Rect;
  // The client area starts as the whole window until RunCreation asks the positioner for the real
  // one after WM_NCCREATE.
  w.Client = w.Bounds();
  // Only top-level windows get a surface and a native window. Child windows are placed inside
  // their root's surface (see TWindowTree::SurfaceOrigin).
  if (!w.IsChild()) {
    w.Surface = std::make_shared<TSurface>(w.Rect.Width(), w.Rect.Height());
    CreateNativeWindow(w);
  }
  return w;
}

// WM_NCCREATE, the client area, WM_CREATE, WM_SIZE, WM_MOVE; false when the window refused.
bool TWindowSystem::RunCreation(HWND handle, CREATESTRUCT& cs) {
  // A zero from WM_NCCREATE refuses creation, and so does -1 from WM_CREATE.
  if (!SendMessage(handle, WM_NCCREATE, 0, LPARAM(&cs))) return false;
  // Each step looks the window up again, because a handler may have destroyed it.
  if (TWindow* w = Find(handle)) FPositioner->InitialClientArea(*w);
  if (SendMessage(handle, WM_CREATE, 0, LPARAM(&cs)) == -1) return false;
  const TWindow* w = Find(handle);
  if (w == nullptr) return false;
  const TRect client = w->Client;
  // WM_MOVE gets the client area's origin: window position plus client offset. For example, Rect
  // at (100,50) with the client at (4,30) gives (104,80).
  const TPoint clientOrigin = w->Rect.TopLeft() + client.TopLeft();
  SendMessage(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
  SendMessage(handle, WM_MOVE, 0, MAKELPARAM(clientOrigin.X, clientOrigin.Y));
  return true;
}

void TWindowSystem::ShowCreated(HWND handle, DWORD style) {
  const bool visible = style & WS_VISIBLE;
  // WS_MAXIMIZE is tested first, so a style holding both bits is maximized.
  if (style & WS_MAXIMIZE) FPositioner->ShowWindow(handle, visible ? SW_SHOWMAXIMIZED : SW_MAXIMIZE);
  else if (style & WS_MINIMIZE) FPositioner->ShowWindow(handle, visible ? SW_SHOWMINIMIZED : SW_MINIMIZE);
  else if (visible) FPositioner->ShowWindow(handle, SW_SHOW);
}

HWND TWindowSystem::CreateWindowEx(const TCreateWindowParams& params) {
  HWND parent = params.Parent;
  HWND owner = params.Owner;
  if (params.Style & WS_CHILD) {
    // A child window whose parent is unknown is not created, and 0 is returned before any record
    // exists.
    if (Find(parent) == nullptr) return 0;
  } else {
    // Without WS_CHILD a parent is an owner, and owners are top-level windows.
    if (parent != 0) owner = parent;
    parent = 0;
    const TWindow* o = Find(owner);
    // The owner is replaced by its root top-level window, and an unknown owner becomes 0. Passing
    // a button as owner gives the button's top-level window.
    owner = o != nullptr ? FTree.Root(*o).Handle : 0;
  }

  // The record exists before any message, so handlers of WM_NCCREATE can already Find the window.
  const HWND handle = NewWindowRecord(params, parent, owner).Handle;
  CREATESTRUCT cs;
  cs.lpCreateParams = params.CreateParam;
  cs.hwndParent = parent;
  cs.hwndOwner = owner;
  cs.x = params.Bounds.Left;
  cs.y = params.Bounds.Top;
  // cx and cy come from the record, so they hold the clamped size rather than the requested one.
  cs.cx = Find(handle)->Rect.Width();
  cs.cy = Find(handle)->Rect.Height();
  cs.style = params.Style;
  cs.lpszName = params.Text.c_str();
  cs.dwExStyle = params.ExStyle;
  // If a handler refuses creation or throws, the half-built window is destroyed. The exception is
  // then rethrown after this cleanup.
  try {
    if (!RunCreation(handle, cs)) {
      DestroyWindow(handle);
      return 0;
    }
    ShowCreated(handle, params.Style);
  } catch (...) {
    DestroyWindow(handle);
    throw;
  }
  // A handler run while showing may have destroyed the window, and then the result is 0.
  return Find(handle) != nullptr ? handle : 0;
}

bool TWindowSystem::DestroyWindow(HWND handle) {
  TWindow* w = Find(handle);
  // A stale handle returns false. So does a window already being destroyed, for example when a
  // WM_DESTROY handler calls DestroyWindow on it again.
  if (w == nullptr || w->Destroying) return false;
  w->Destroying = true;

  // Owned windows are destroyed before their owner.
  for (HWND owned : FTree.OwnedWindows(handle)) DestroyWindow(owned);
  // A visible window is hidden first. The messages this sends may destroy the window, hence the
  // check that follows.
  if (Find(handle) != nullptr && (Find(handle)->Style & WS_VISIBLE))
    FPositioner->SetWindowPos(handle, 0, 0, 0, 0, 0,
                              SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (Find(handle) == nullptr) return true;

  const std::vector<HWND> subtree = FTree.Subtree(handle);
  // The whole subtree is marked before any WM_DESTROY, so a nested DestroyWindow on a descendant
  // returns false.
  for (HWND h : subtree) Find(h)->Destroying = true;
  const HWND capture = FMouse->GetCapture();
  // Capture held by any window of the subtree is released.
  if (capture != 0 && std::find(subtree.begin(), subtree.end(), capture) != subtree.end()) FMouse->ReleaseCapture();
  FFocus->Forget(subtree);
  // Subtree order sends WM_DESTROY to parents before children.
  for (HWND h : subtree) SendMessage(h, WM_DESTROY, 0, 0);

  // Children a WM_DESTROY handler made meanwhile go with the rest.
  const std::vector<HWND> all = FTree.Subtree(handle);
  for (HWND h : all) {
    TWindow* late = Find(h);
    // Windows that already got WM_DESTROY above are skipped.
    if (late == nullptr || std::find(subtree.begin(), subtree.end(), h) != subtree.end()) continue;
    late->Destroying = true;
    SendMessage(h, WM_DESTROY, 0, 0);
  }
  FinishDestroy(all);
  return true;
}

void TWindowSystem::FinishDestroy(const std::vector<HWND>& subtree) {
  // The per-window state of every manager is dropped before WM_NCDESTROY: caret, timers, queued
  // messages, mouse and tray.
  for (HWND h : subtree) {
    FCaret->Forget(h);
    FTimers.KillAllOf(h);
    FQueue.DiscardFor(h);
    FMouse->Forget(h);
    FTray->Forget(h);
  }
  // Reverse subtree order sends WM_NCDESTROY to children before their parents and removes them in
  // the same order.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) SendMessage(*it, WM_NCDESTROY, 0, 0);
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    TWindow* w = Find(*it);
    // Handles no longer in the tree are skipped.
    if (w == nullptr) continue;
    FPainter->Forget(*it);
    if (!w->IsChild()) FDisplay.DestroyNativeWindow(*it);
    // Remove moves the record to the graveyard, so pointers held by running code stay valid until
    // CollectGarbage.
    FTree.Remove(*it);
  }
}

// --- messages

LRESULT TWindowSystem::SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TWindow* w = Find(window);
  // Stale handles and sends during shutdown return 0 without calling anything.
  if (w == nullptr || FShuttingDown) return 0;
  const WNDPROC proc = w->Proc;  // keeps the procedure alive even if it replaces itself
  // The guard keeps removed records alive until this call returns, also when it throws.
  TCallDepth depth(FCallDepth);
  // A window without a procedure is handled by DefaultWindowProc.
  return proc ? (*proc)(window, message, wParam, lParam) : DefaultWindowProc(*this, window, message, wParam, lParam);
}

bool TWindowSystem::PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Window 0 is accepted (a message for no window), but a stale handle is not.
  if (window != 0 && Find(window) == nullptr) return false;
  MSG msg;
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  // The tick count is truncated to DWORD. The cursor position is the one at posting time.
  msg.time = DWORD(Now());
  msg.pt = FDisplay.CursorPos();
  FQueue.Post(msg);
  return true;
}

bool TWindowSystem::WindowMatches(HWND filterWindow, HWND candidate) const {
  // IsAncestor(0, …) is always false, so a zero filterWindow matches only zero candidates. Callers
  // therefore test filter.Window != 0 themselves.
  return candidate == filterWindow || FTree.IsAncestor(filterWindow, candidate);
}

bool TWindowSystem::PeekMessage(MSG& msg, HWND window, UINT min, UINT max, UINT removeFlags) {
  // Records are freed only at the outermost level, never during a peek nested inside a procedure.
  if (FCallDepth == 0) FTree.CollectGarbage();
  FDisplay.PumpEvents(*this, 0);
  RunPostedTasks();
  const std::optional<MSG> taken = TakeMessage({window, min, max}, removeFlags & PM_REMOVE);
  if (!taken) {
    // Pending painting is flushed whenever nothing is available.
    FPainter->Flush();
    return false;
  }
  msg = *taken;
  return true;
}

std::optional<MSG> TWindowSystem::TakeMessage(const TMessageFilter& filter, bool remove) {
  const auto match = [this](HWND f, HWND c) { return WindowMatches(f, c); };
  // The second pass runs only when system timers ran in the first and may have queued something.
  for (int pass = 0; pass < 2; ++pass) {
    if (auto posted = FQueue.Take(filter, match, remove)) return posted;
    if (auto input = TakeInput(filter, remove)) return input;
    // Routing input may post without making a message of its own: a pointer
    // that left all our windows posts WM_MOUSELEAVE and lands on nothing.
    if (auto posted = FQueue.Take(filter, match, remove)) return posted;
    // WM_QUIT comes after posted messages and input, but before paint and timers.
    if (FQueue.QuitPending() && filter.AcceptsNumber(WM_QUIT)) return FQueue.TakeQuit(remove);
    if (filter.AcceptsNumber(WM_PAINT)) {
      if (HWND h = FPainter->FindWindowToPaint(filter)) {
        MSG paint;
        paint.hwnd = h;
        paint.message = WM_PAINT;
        paint.time = DWORD(Now());
        return paint;
      }
    }
    // The clock is capped by FTimerHorizon, so timers due after the cap wait.
    const uint64_t now = std::min(Now(), FTimerHorizon);
    if (filter.AcceptsNumber(WM_TIMER)) {
      // A zero filter window accepts all timers. A nonzero one rejects timers without a window.
      const auto accept = [&](HWND h) { return filter.Window == 0 || (h != 0 && WindowMatches(filter.Window, h)); };
      if (auto due = FTimers.TakeDue(now, accept, remove)) {
        MSG timer;
        timer.hwnd = due->Window;
        timer.message = WM_TIMER;
        timer.wParam = due->Id;
        timer.time = DWORD(Now());
        return timer;
      }
    }
    // System timers (caret, repeat, cursor animation) may queue something.
    if (!FTimers.RunDueSystemTimers(now)) break;
  }
  return std::nullopt;
}

std::optional<MSG> TWindowSystem::TakeInput(const TMessageFilter& filter, bool remove) {
  // Raw events are routed one at a time. Each one may give zero or several messages, which then
  // wait in FRouted.
  while (!FInput.IsEmpty() || !FRouted.empty()) {
    if (FRouted.empty()) {
      const TInputEvent event = FInput.Front();
      FInput.PopFront();
      const bool mouse = event.Kind == TInputKind::MouseMove || event.Kind == TInputKind::MouseButton ||
                         event.Kind == TInputKind::MouseWheel;
      std::vector<MSG> routed = mouse ? FMouse->Route(event) : FKeyboard->Route(event);
      FRouted.insert(FRouted.end(), routed.begin(), routed.end());
      continue;
    }
    const MSG& next = FRouted.front();
    // A front message the filter rejects blocks the routed messages behind it, so input keeps its
    // order.
    if (!filter.AcceptsNumber(next.message) || (filter.Window != 0 && !WindowMatches(filter.Window, next.hwnd)))
      return std::nullopt;
    MSG msg = next;
    if (remove) FRouted.pop_front();
    return msg;
  }
  return std::nullopt;
}

bool TWindowSystem::GetMessage(MSG& msg, HWND window, UINT min, UINT max) {
  while (!PeekMessage(msg, window, min, max, PM_REMOVE)) WaitMessage();
  // The loop waits until a message comes. A taken WM_QUIT returns false.
  return msg.message != WM_QUIT;
}

void TWindowSystem::WaitMessage() {
  // A loop that waits wants time to pass: timers count again from now on.
  FTimerHorizon = UINT64_MAX;
  FPainter->Flush();
  // Pending tasks end the wait at once, so the next PeekMessage runs them.
  if (TasksPending()) return;
  int timeout = TDisplay::WaitForever;
  if (const std::optional<uint64_t> due = FTimers.NextDue()) {
    const uint64_t now = Now();
    // The wait ends when the next timer is due, capped at 2^30 ms: due at 1500 with now at 1200
    // gives 300, and an overdue timer gives 0.
    timeout = *due > now ? int(std::min<uint64_t>(*due - now, 1u << 30)) : 0;
  }
  FDisplay.PumpEvents(*this, timeout);
}

void TWindowSystem::PostTask(std::function<void()> task) {
  {
    const std::lock_guard<std::mutex> lock(FTaskLock);
    FTasks.push_back(std::move(task));
  }
  // The wake-up comes after the lock is released and ends a PumpEvents wait.
  FDisplay.WakeUp();
}

bool TWindowSystem::TasksPending() {
  const std::lock_guard<std::mutex> lock(FTaskLock);
  return !FTasks.empty();
}

// Runs the tasks that were waiting when it began, one at a time and unlocked,
// so a task may post more (they wait for the next round) and a task that
// throws leaves the others queued.
void TWindowSystem::RunPostedTasks() {
  size_t waiting;
  {
    const std::lock_guard<std::mutex> lock(FTaskLock);
    // Only this many tasks run, so tasks posted by a running task wait for the next round.
    waiting = FTasks.size();
  }
  for (; waiting > 0; --waiting) {
    std::function<void()> task;
    {
      const std::lock_guard<std::mutex> lock(FTaskLock);
      task = std::move(FTasks.front());
      FTasks.pop_front();
    }
    task();
  }
}

bool TWindowSystem::TranslateMessage(const MSG& msg) { return FKeyboard->Translate(msg); }

LRESULT TWindowSystem::DispatchMessage(const MSG& msg) {
  if (msg.message == WM_TIMER) {
    // A timer with its own TIMERPROC goes to that procedure, before the window is checked.
    if (const TIMERPROC proc = FTimers.ProcOf(msg.hwnd, msg.wParam)) {
      TCallDepth depth(FCallDepth);
      proc(msg.hwnd, WM_TIMER, msg.wParam, msg.time);
      return 0;
    }
  }
  // Messages for windows destroyed since they were taken are dropped.
  if (Find(msg.hwnd) == nullptr) return 0;
  if (msg.message == WM_PAINT) {
    TCallDepth depth(FCallDepth);
    // WM_PAINT goes through the painter rather than straight to SendMessage.
    FPainter->DispatchPaint(msg.hwnd);
    return 0;
  }
  return SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

void TWindowSystem::ProcessMessages() {
  // Timers that fall due while this runs wait for the next call, so a slow
  // timer handler cannot keep it from returning.
  const uint64_t outerHorizon = FTimerHorizon;
  // A nested call keeps the outer call's lower cap. For example, an outer horizon of 900 and a now
  // of 1200 keep 900.
  FTimerHorizon = std::min(outerHorizon, Now());
  struct TRestore {
    uint64_t& Horizon;
    uint64_t Value;
    ~TRestore() { Horizon = Value; }
  } restore{FTimerHorizon, outerHorizon};

  MSG msg;
  while (PeekMessage(msg, 0, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // A taken WM_QUIT is posted again so the main loop still sees it, and processing stops.
      FQueue.PostQuit(int(msg.wParam));
      break;
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
  }
}

// --- the display's events

void TWindowSystem::PushInput(TInputEvent event) {
  // Events are stamped on arrival, not when they are routed.
  event.Time = Now();
  FInput.Push(event);
}

void TWindowSystem::MouseMove(TPoint screen) {
  TInputEvent e;
  e.Kind = TInputKind::MouseMove;
  e.Point = screen;
  PushInput(e);
}

void TWindowSystem::MouseButton(TMouseButton button, bool down, TPoint screen) {
  TInputEvent e;
  e.Kind = TInputKind::MouseButton;
  e.Button = button;
  e.Down = down;
  e.Point = screen;
  PushInput(e);
}

void TWindowSystem::MouseWheel(int delta, TPoint screen) {
  TInputEvent e;
  e.Kind = TInputKind::MouseWheel;
  e.WheelDelta = delta;
  e.Point = screen;
  PushInput(e);
}

void TWindowSystem::Key(int virtualKey, bool down, unsigned shiftState) {
  TInputEvent e;
  e.Kind = TInputKind::Key;
  e.VirtualKey = virtualKey;
  e.Down = down;
  e.Shift = shiftState;
  PushInput(e);
}

void TWindowSystem::Text(const std::u16string& text) {
  // Empty text makes no event.
  if (text.empty()) return;
  TInputEvent e;
  e.Kind = TInputKind::Text;
  e.Text = text;
  PushInput(e);
}

void TWindowSystem::Composition(const std::u16string& text, int cursor) {
  TInputEvent e;
  e.Kind = TInputKind::Composition;
  e.Text = text;
  e.CompositionCursor = cursor;
  PushInput(e);
}

void TWindowSystem::CloseRequested(HWND window) {
  // A close request becomes a posted SC_CLOSE, so it goes through the window's procedure. Unknown
  // windows are ignored.
  if (Find(window) != nullptr) PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void TWindowSystem::NativeActivated(HWND window, bool active) { FFocus->NativeActivated(window, active); }

void TWindowSystem::NativeExposed(HWND window) { FPainter->Represent(window); }

void TWindowSystem::TrayIconEvent(uint32_t id, TMouseButton button, bool doubleClick) {
  FTray->Clicked(id, button, doubleClick);
}
