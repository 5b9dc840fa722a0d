/*
 * Maps SDL events onto TInputSink calls. Deliver switches on the event type and hands mouse,
 * keyboard, text, composition, window and system-WM events to small helpers. Any other type,
 * including the SDL_USEREVENT that WakeUp pushes, is ignored. Window-relative points become screen
 * points by adding the SDL window's position. SDL window IDs are mapped back to core handles
 * through the window table. Mouse events that SDL makes up from touch input carry
 * SDL_TOUCH_MOUSEID and are dropped.
 */
#include "platform/backend/sdl/SdlEventTranslator.h"

#include "platform/backend/sdl/CompositionCursor.h"
#include "platform/backend/sdl/SdlKeyMap.h"
#include "platform/backend/sdl/X11Tray.h"
#include "platform/text/Encoding.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr int WHEEL_DELTA = 120;  // one notch

// Buttons other than left, right and middle give nullopt, and their events are not delivered.
std::optional<TMouseButton> ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return TMouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return TMouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return TMouseButton::Middle;
    default:
      return std::nullopt;
  }
}

void DeliverComposition(const char* utf8, int cursorCodePoints, TInputSink& sink) {
  std::u16string text = Utf8ToUtf16(utf8);
  // SDL gives the cursor in code points; the core wants UTF-16 units. In "a😀b" a start of 2
  // becomes 3 units, because the emoji takes two.
  int cursor = CompositionCursorUnits(text, cursorCodePoints);
  sink.Composition(text, cursor);
}

void DeliverKey(const SDL_KeyboardEvent& key, TInputSink& sink) {
  // A code of 0 means the key has no virtual-key code, and the event is dropped.
  if (int code = VirtualKeyFromSdl(key.keysym))
    sink.Key(code, key.type == SDL_KEYDOWN, ShiftStateFromSdl(key.keysym.mod));
}

}  // namespace

void TSdlEventTranslator::Deliver(const SDL_Event& event, TInputSink& sink) const {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        sink.MouseMove(ScreenPoint(event.motion.windowID, event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      DeliverMouseButton(event, sink);
      break;
    case SDL_MOUSEWHEEL:
      DeliverMouseWheel(event, sink);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      DeliverKey(event.key, sink);
      break;
    case SDL_TEXTINPUT:
      // SDL's text is UTF-8 and is converted to UTF-16 for the sink.
      sink.Text(Utf8ToUtf16(event.text.text));
      break;
    case SDL_TEXTEDITING:
      DeliverComposition(event.edit.text, event.edit.start, sink);
      break;
    case SDL_TEXTEDITING_EXT: {
      // SDL leaves the text to us; free it before the sink can throw.
      std::unique_ptr<char, decltype(&SDL_free)> text(event.editExt.text, SDL_free);
      // A null text is sent as an empty composition.
      DeliverComposition(text ? text.get() : "", event.editExt.start, sink);
      break;
    }
    case SDL_WINDOWEVENT:
      DeliverWindowEvent(event, sink);
      break;
    case SDL_SYSWMEVENT:
      DeliverSystemEvent(event, sink);
      break;
    default:
      break;
  }
}

TPoint TSdlEventTranslator::ScreenPoint(uint32_t sdlWindowId, int x, int y) const {
  // A window at (100,50) turns an event at (10,20) into (110,70). For an unknown window, the
  // current global mouse position is used instead.
  if (const TSdlNativeWindow* window = FWindows.FindBySdlId(sdlWindowId)) return window->Position() + TPoint{x, y};
  TPoint global;
  SDL_GetGlobalMouseState(&global.X, &global.Y);
  return global;
}

void TSdlEventTranslator::DeliverMouseButton(const SDL_Event& event, TInputSink& sink) const {
  const SDL_MouseButtonEvent& press = event.button;
  if (press.which == SDL_TOUCH_MOUSEID) return;
  if (std::optional<TMouseButton> button = ButtonFromSdl(press.button))
    sink.MouseButton(*button, press.type == SDL_MOUSEBUTTONDOWN, ScreenPoint(press.windowID, press.x, press.y));
}

void TSdlEventTranslator::DeliverMouseWheel(const SDL_Event& event, TInputSink& sink) const {
  const SDL_MouseWheelEvent& wheel = event.wheel;
  if (wheel.which == SDL_TOUCH_MOUSEID) return;
  // A flipped wheel is negated so that the sign means the same direction on every device. preciseY
  // can be fractional; half a notch gives 60.
  float notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.preciseY : wheel.preciseY;
  int delta = int(std::lrint(notches * WHEEL_DELTA));
  // Small movements that round to 0, such as 0.004 notches (0.48), are not delivered.
  if (delta != 0) sink.MouseWheel(delta, ScreenPoint(wheel.windowID, wheel.mouseX, wheel.mouseY));
}

void TSdlEventTranslator::DeliverWindowEvent(const SDL_Event& event, TInputSink& sink) const {
  const TSdlNativeWindow* window = FWindows.FindBySdlId(event.window.windowID);
  // Window events for SDL windows that are not in the table are dropped.
  if (window == nullptr) return;
  HWND handle = window->Handle();
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      sink.CloseRequested(handle);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      sink.NativeActivated(handle, true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      sink.NativeActivated(handle, false);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      sink.NativeExposed(handle);
      break;
    case SDL_WINDOWEVENT_LEAVE: {
      // The pointer left this window: tell the core where it is now (on the
      // desktop, or over another of our windows) so leaving is noticed at once,
      // not at the next move over one of our windows.
      TPoint global;
      SDL_GetGlobalMouseState(&global.X, &global.Y);
      sink.MouseMove(global);
      break;
    }
    default:
      break;
  }
}

void TSdlEventTranslator::DeliverSystemEvent(const SDL_Event& event, TInputSink& sink) const {
  const SDL_SysWMmsg* message = event.syswm.msg;
  // Only X11 messages are passed on, and only when there is a tray to take them.
  if (FTray != nullptr && message != nullptr && message->subsystem == SDL_SYSWM_X11)
    FTray->HandleEvent(message->msg.x11.event, sink);
}
