/*
 * Keeps native input events in arrival order and records raw key and button state as each event is
 * pushed. Push updates the async state first and only then queues the event, merging it into the
 * last event when both are mouse moves. A button or key event between moves breaks the run, so
 * those moves stay separate.
 */
#include "platform/win/InputQueue.h"

#include "platform/win/VirtualKeys.h"

namespace {

int ButtonKey(TMouseButton button) {
  switch (button) {
    case TMouseButton::Left: return VK_LBUTTON;
    case TMouseButton::Right: return VK_RBUTTON;
    case TMouseButton::Middle: return VK_MBUTTON;
  }
  // Reached only for a value outside the three enumerators.
  return VK_LBUTTON;
}

}  // namespace

void TInputQueue::Push(const TInputEvent& event) {
  // The async state is updated before any merging, so it sees every event.
  TrackAsyncState(event);
  if (event.Kind == TInputKind::MouseMove && !FEvents.empty() && FEvents.back().Kind == TInputKind::MouseMove) {
    FEvents.back() = event;
    return;
  }
  FEvents.push_back(event);
}

void TInputQueue::TrackAsyncState(const TInputEvent& event) {
  if (event.Kind == TInputKind::MouseButton) FAsyncDown[size_t(ButtonKey(event.Button))] = event.Down;
  if (event.Kind != TInputKind::Key) return;
  FAsyncDown[size_t(event.VirtualKey) & 0xFF] = event.Down;
  // The modifier flags are reset from the event's shift state; a modifier key's own press or
  // release then overrides its flag just below.
  FAsyncDown[VK_SHIFT] = event.Shift & ssShift;
  FAsyncDown[VK_CONTROL] = event.Shift & ssCtrl;
  FAsyncDown[VK_MENU] = event.Shift & ssAlt;
  if (event.VirtualKey == VK_SHIFT || event.VirtualKey == VK_CONTROL || event.VirtualKey == VK_MENU)
    FAsyncDown[size_t(event.VirtualKey)] = event.Down;
}
