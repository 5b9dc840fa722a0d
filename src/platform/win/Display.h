// TDisplay: what a backend does for the window core, and TInputSink: what the
// core hears back from it.
//
// The core owns windows, message queues, timers, capture, focus and painting;
// a backend only keeps one native window per visible top-level window, shows
// the pixels the core presents, keeps the clock, and turns native events into
// TInputSink calls. Every coordinate here is in screen pixels.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/gfx/Icon.h"
#include "platform/gfx/Region.h"
#include "platform/gfx/Surface.h"
#include "platform/win/WinTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class TMouseButton { Left, Right, Middle };

// Modifier keys held while an input event happened.
enum TShiftState : unsigned { ssNone = 0, ssShift = 1, ssCtrl = 2, ssAlt = 4 };

class TInputSink {
public:
  virtual ~TInputSink() = default;
  virtual void MouseMove(TPoint screen) = 0;
  virtual void MouseButton(TMouseButton button, bool down, TPoint screen) = 0;
  virtual void MouseWheel(int delta, TPoint screen) = 0;  // 120 per notch, positive away from the user
  virtual void Key(int virtualKey, bool down, unsigned shiftState) = 0;
  virtual void Text(const std::u16string& text) = 0;  // committed text input
  // The input method's text being composed (empty when composition ends).
  virtual void Composition(const std::u16string& text, int cursor) = 0;
  virtual void CloseRequested(HWND window) = 0;
  virtual void NativeActivated(HWND window, bool active) = 0;
  virtual void NativeExposed(HWND window) = 0;  // the native window needs its pixels again
  // A click on a notification-area icon (right button, or a left double click).
  virtual void TrayIconEvent(uint32_t id, TMouseButton button, bool doubleClick) = 0;
};

enum class TNativeKind { Normal, ToolWindow, Popup };

struct TNativeWindowInfo {
  TRect Bounds;
  TNativeKind Kind = TNativeKind::Normal;
  bool TopMost = false;
  std::u16string Title;
};

class TDisplay {
public:
  virtual ~TDisplay() = default;

  virtual std::string Name() const = 0;
  virtual TSize ScreenSize() const = 0;
  // The part of the screen not taken by panels and docks (the whole screen by default).
  virtual TRect WorkArea() const { return {0, 0, ScreenSize().cx, ScreenSize().cy}; }

  // --- native top-level windows
  virtual void CreateNativeWindow(HWND window, const TNativeWindowInfo& info) = 0;
  virtual void DestroyNativeWindow(HWND window) = 0;
  virtual void SetNativeBounds(HWND window, const TRect& bounds) = 0;
  virtual void ShowNativeWindow(HWND window, bool visible) = 0;
  virtual void SetNativeTopMost(HWND window, bool topMost) = 0;
  // Bring `window` to the top of its band (top-most windows or the others).
  virtual void RaiseNativeWindow(HWND window) = 0;
  virtual void SetNativeShape(HWND window, const TRegion* shape) = 0;  // null: the whole rectangle
  virtual void SetNativeTitle(HWND window, const std::u16string& title) = 0;
  virtual void SetNativeIcon(HWND window, const TIconImage& icon) = 0;
  virtual void ActivateNativeWindow(HWND window) = 0;
  // Show `pixels` (the window's whole surface); only `dirty` (window coordinates) changed.
  virtual void PresentNativeWindow(HWND window, const TSurface& pixels, const TRegion& dirty) = 0;

  // --- events and time
  // A timeout meaning "until an event arrives".
  static constexpr int WaitForever = INT32_MAX;
  // Deliver pending native events to `sink`; when none is pending, wait up to
  // timeoutMs (0: do not wait; WaitForever: no limit) for one.
  virtual void PumpEvents(TInputSink& sink, int timeoutMs) = 0;
  // Safe from any thread: a PumpEvents that waits (or the next one) returns
  // without waiting, because work was handed to the user-interface thread.
  // A display whose waits do not block real time needs nothing here.
  virtual void WakeUp() {}
  // Milliseconds on the clock that drives timers and double-click detection.
  virtual uint64_t TickCount() const = 0;

  // --- mouse, cursor, keyboard focus for text input
  virtual TPoint CursorPos() const = 0;
  virtual void SetMouseCapture(bool captured) = 0;
  virtual void SetCursorImage(const TIconImage& image) = 0;
  // An animated cursor for the display to run by itself, so that it keeps
  // moving while the program is busy and takes no messages: the images in
  // step order and how long each shows. False when the display cannot: the
  // core then shows the steps one by one on a timer.
  virtual bool AnimateCursor(const std::vector<TIconImage>& steps, const std::vector<uint32_t>& stepMs) {
    (void)steps;
    (void)stepMs;
    return false;
  }
  virtual void StartTextInput(const TRect& caretScreen) = 0;
  virtual void StopTextInput() = 0;

  // --- clipboard (text only)
  virtual std::optional<std::u16string> ClipboardText() const = 0;
  virtual void SetClipboardText(const std::u16string& text) = 0;

  // --- screen and notification area
  virtual TSurface CaptureScreen(const TRect& area) = 0;
  virtual bool AddTrayIcon(uint32_t id, const TIconImage& icon, const std::u16string& tip) = 0;
  virtual bool ModifyTrayIcon(uint32_t id, const TIconImage* icon, const std::u16string* tip) = 0;
  virtual bool RemoveTrayIcon(uint32_t id) = 0;
};
