// TInputQueue: native input as it arrived from the display, waiting to be
// turned into messages. Events are routed (target window, hit test, capture)
// only when the message loop reaches them, as on Win32, so a handler that
// takes the capture on a button press receives the moves that follow.
// Consecutive mouse moves collapse into the latest one.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/win/Display.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

enum class TInputKind { MouseMove, MouseButton, MouseWheel, Key, Text, Composition };

struct TInputEvent {
  TInputKind Kind = TInputKind::MouseMove;
  uint64_t Time = 0;
  TPoint Point;  // screen
  TMouseButton Button = TMouseButton::Left;
  bool Down = false;
  int WheelDelta = 0;
  int VirtualKey = 0;
  unsigned Shift = ssNone;
  std::u16string Text;  // committed text, or the composition string
  int CompositionCursor = 0;
};

class TInputQueue {
public:
  void Push(const TInputEvent& event);
  bool IsEmpty() const { return FEvents.empty(); }
  const TInputEvent& Front() const { return FEvents.front(); }
  void PopFront() { FEvents.pop_front(); }

  // Physical key and button state as events arrive (GetAsyncKeyState).
  bool IsAsyncDown(int virtualKey) const { return FAsyncDown[size_t(virtualKey) & 0xFF]; }

private:
  void TrackAsyncState(const TInputEvent& event);

  std::deque<TInputEvent> FEvents;
  std::array<bool, 256> FAsyncDown{};
};
