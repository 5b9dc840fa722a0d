// TWindowSystem: the window core of the process. One instance exists at a
// time, made with the display it runs on; WinApi.h's free functions reach it
// through Current(). It owns the windows and every piece of window-system
// state (queues, timers, capture, focus, painting, caret, cursors, tray) in
// the managers below, and it is the display's input sink.
//
// Messages follow Win32: SendMessage calls the window procedure at once and
// returns its result (sends nest freely); posted messages are taken in FIFO
// order, then input, then WM_QUIT; WM_PAINT and WM_TIMER are produced only when
// nothing else is waiting. Everything runs on the user-interface thread;
// only PostTask may be called from others. Exceptions thrown by window
// procedures pass through to the caller of SendMessage/DispatchMessage.
#pragma once

#include "platform/win/Display.h"
#include "platform/win/InputQueue.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/TimerList.h"
#include "platform/win/WinStructs.h"
#include "platform/win/WindowTree.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class TWindowPositioner;
class TWindowPainter;
class TMouseInput;
class TKeyboardInput;
class TFocusManager;
class TCaret;
class TCursors;
class TTray;
class TScrollBars;

// What CreateWindowEx needs; the settings a window class holds on Win32
// (class style, background, cursor) are given here per window.
struct TCreateWindowParams {
  DWORD ExStyle = 0;
  DWORD Style = 0;
  TRect Bounds;      // parent client coordinates; screen coordinates for top-level windows
  HWND Parent = 0;   // with WS_CHILD; without it a given parent becomes the owner
  HWND Owner = 0;
  WNDPROC Proc;      // null: DefWindowProc handles everything
  std::u16string Text;
  UINT ClassStyle = 0;                    // CS_DBLCLKS etc.
  COLORREF Background = 0x80000000 | 5;   // COLOR_WINDOW; CLR_NONE erases nothing
  HCURSOR Cursor = 32512;                 // IDC_ARROW
  LONG_PTR Id = 0;
  void* CreateParam = nullptr;            // CREATESTRUCT.lpCreateParams
};

class TWindowSystem final : public TInputSink {
public:
  // Becomes the current window system; only one may exist at a time.
  explicit TWindowSystem(TDisplay& display);
  ~TWindowSystem() override;
  TWindowSystem(const TWindowSystem&) = delete;
  TWindowSystem& operator=(const TWindowSystem&) = delete;

  // The current instance; throws std::logic_error when there is none.
  static TWindowSystem& Current();
  static TWindowSystem* CurrentOrNull();

  TDisplay& Display() { return FDisplay; }
  TWindowTree& Tree() { return FTree; }
  TTimerList& Timers() { return FTimers; }
  TWindowPositioner& Positioner() { return *FPositioner; }
  TWindowPainter& Painter() { return *FPainter; }
  TMouseInput& Mouse() { return *FMouse; }
  TKeyboardInput& Keyboard() { return *FKeyboard; }
  TFocusManager& Focus() { return *FFocus; }
  TCaret& Caret() { return *FCaret; }
  TCursors& Cursors() { return *FCursors; }
  TTray& Tray() { return *FTray; }
  TScrollBars& ScrollBars() { return *FScrollBars; }
  uint64_t Now() const { return FDisplay.TickCount(); }
  // GetSystemMetrics for this display.
  int Metric(int index) const;

  // --- windows
  HWND CreateWindowEx(const TCreateWindowParams& params);
  bool DestroyWindow(HWND window);
  TWindow* Find(HWND window) const { return FTree.Find(window); }

  // --- messages
  LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void PostQuitMessage(int exitCode) { FQueue.PostQuit(exitCode); }
  bool PeekMessage(MSG& msg, HWND window, UINT min, UINT max, UINT removeFlags);
  // False when WM_QUIT was taken.
  bool GetMessage(MSG& msg, HWND window, UINT min, UINT max);
  // Waits until input or a timer may be ready (on the headless clock this moves time on).
  void WaitMessage();
  bool TranslateMessage(const MSG& msg);
  LRESULT DispatchMessage(const MSG& msg);
  // Handles every pending message (paint and due timers included) and
  // returns; WM_QUIT stays queued for the main loop. Re-entrant.
  void ProcessMessages();
  // When the next timer of any kind falls due.
  std::optional<uint64_t> NextTimerDue() const { return FTimers.NextDue(); }

  // --- work handed over from other threads
  // Safe from any thread: `task` runs on the user-interface thread, after the
  // tasks posted before it, the next time messages are taken (PeekMessage,
  // GetMessage, ProcessMessages); a wait for messages ends for it.
  void PostTask(std::function<void()> task);

  // --- TInputSink: the display's events
  void MouseMove(TPoint screen) override;
  void MouseButton(TMouseButton button, bool down, TPoint screen) override;
  void MouseWheel(int delta, TPoint screen) override;
  void Key(int virtualKey, bool down, unsigned shiftState) override;
  void Text(const std::u16string& text) override;
  void Composition(const std::u16string& text, int cursor) override;
  void CloseRequested(HWND window) override;
  void NativeActivated(HWND window, bool active) override;
  void NativeExposed(HWND window) override;
  void TrayIconEvent(uint32_t id, TMouseButton button, bool doubleClick) override;

  TInputQueue& Input() { return FInput; }

private:
  bool TasksPending();
  void RunPostedTasks();
  std::optional<MSG> TakeMessage(const TMessageFilter& filter, bool remove);
  std::optional<MSG> TakeInput(const TMessageFilter& filter, bool remove);
  bool WindowMatches(HWND filterWindow, HWND candidate) const;
  void PushInput(TInputEvent event);
  void CreateNativeWindow(const TWindow& window);
  TWindow& NewWindowRecord(const TCreateWindowParams& params, HWND parent, HWND owner);
  bool RunCreation(HWND window, CREATESTRUCT& cs);
  void ShowCreated(HWND window, DWORD style);
  void FinishDestroy(const std::vector<HWND>& subtree);

  TDisplay& FDisplay;
  TWindowTree FTree;
  TMessageQueue FQueue;
  TInputQueue FInput;
  TTimerList FTimers;
  std::unique_ptr<TWindowPositioner> FPositioner;
  std::unique_ptr<TWindowPainter> FPainter;
  std::unique_ptr<TMouseInput> FMouse;
  std::unique_ptr<TKeyboardInput> FKeyboard;
  std::unique_ptr<TFocusManager> FFocus;
  std::unique_ptr<TCaret> FCaret;
  std::unique_ptr<TCursors> FCursors;
  std::unique_ptr<TTray> FTray;
  std::unique_ptr<TScrollBars> FScrollBars;
  std::deque<MSG> FRouted;  // messages of the input event being taken
  uint64_t FTimerHorizon = UINT64_MAX;  // timers due after this wait (see ProcessMessages)
  int FCallDepth = 0;  // sends and dispatches in progress
  bool FShuttingDown = false;
  std::mutex FTaskLock;
  std::deque<std::function<void()>> FTasks;  // under FTaskLock
};
