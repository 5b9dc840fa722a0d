/*
 * Turns key, text and composition events into messages for the focus window, or for the active
 * window when nothing has focus, and keeps the key state that GetKeyState reports. Route picks the
 * target, then RouteKey updates FDown and FToggled and builds the lParam bits. RouteText and
 * RouteComposition keep FComposing, FComposition and FResult, which CompositionString reads back
 * later. Translate runs on messages already taken from the queue and posts the characters the keys
 * produce.
 */
#include "platform/win/KeyboardInput.h"

#include "platform/win/Caret.h"
#include "platform/win/FocusManager.h"
#include "platform/win/Messages.h"
#include "platform/win/WindowSystem.h"

namespace {

// Keys of the extended part of the keyboard (lParam bit 24).
bool IsExtendedKey(int vk) {
  switch (vk) {
    case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME: case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
    case VK_INSERT: case VK_DELETE: case VK_DIVIDE: case VK_NUMLOCK: case VK_RCONTROL: case VK_RMENU: case VK_APPS:
    case VK_LWIN: case VK_RWIN:
      return true;
    default:
      return false;
  }
}

// The control character Ctrl gives with a key, 0 for none.
char16_t ControlCharacter(int vk) {
  // Example: Ctrl+C gives vk 'C' and 'C' - 'A' + 1 = 3.
  if (vk >= 'A' && vk <= 'Z') return char16_t(vk - 'A' + 1);
  switch (vk) {
    case VK_OEM_4: return 0x1B;  // Ctrl+[
    case VK_OEM_5: return 0x1C;  // Ctrl+backslash
    case VK_OEM_6: return 0x1D;  // Ctrl+]
    case VK_RETURN: return 0x0A;
    case VK_BACK: return 0x7F;
    default: return 0;
  }
}

// The character a key gives by itself when text input does not report it.
char16_t KeyCharacter(int vk) {
  switch (vk) {
    case VK_RETURN: return 0x0D;
    case VK_TAB: return 0x09;
    case VK_BACK: return 0x08;
    case VK_ESCAPE: return 0x1B;
    default: return 0;
  }
}

}  // namespace

int16_t TKeyboardInput::GetKeyState(int virtualKey) const {
  const size_t vk = size_t(virtualKey) & 0xFF;
  // Bit 15 is set while the key is down, so the int16_t value is negative; bit 0 is the toggle
  // state.
  return int16_t((FDown[vk] ? 0x8000 : 0) | (FToggled[vk] ? 1 : 0));
}

int16_t TKeyboardInput::GetAsyncKeyState(int virtualKey) const {
  return int16_t(FSystem.Input().IsAsyncDown(virtualKey & 0xFF) ? 0x8000 : 0);
}

void TKeyboardInput::SetKeyDown(int virtualKey, bool down) {
  const size_t vk = size_t(virtualKey) & 0xFF;
  // The toggle flips only on an up-to-down change, so auto-repeat downs leave Caps Lock and
  // similar keys as they are.
  if (down && !FDown[vk]) FToggled[vk] = !FToggled[vk];
  FDown[vk] = down;
}

UINT TKeyboardInput::MouseKeyFlags() const {
  UINT flags = 0;
  if (FDown[VK_LBUTTON]) flags |= MK_LBUTTON;
  if (FDown[VK_RBUTTON]) flags |= MK_RBUTTON;
  if (FDown[VK_MBUTTON]) flags |= MK_MBUTTON;
  if (FDown[VK_SHIFT]) flags |= MK_SHIFT;
  if (FDown[VK_CONTROL]) flags |= MK_CONTROL;
  return flags;
}

MSG TKeyboardInput::Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const TInputEvent& event) const {
  MSG msg;
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  msg.time = DWORD(event.Time);
  msg.pt = FSystem.Display().CursorPos();
  return msg;
}

std::vector<MSG> TKeyboardInput::Route(const TInputEvent& event) {
  HWND target = FSystem.Focus().GetFocus();
  if (FSystem.Find(target) == nullptr) target = FSystem.Focus().GetActiveWindow();
  // A stale focus or active handle falls back in turn; with no valid target the key state is still
  // updated, but no messages are built.
  if (FSystem.Find(target) == nullptr) target = 0;
  switch (event.Kind) {
    case TInputKind::Key: return RouteKey(event, target);
    case TInputKind::Text: return RouteText(event, target);
    case TInputKind::Composition: return RouteComposition(event, target);
    default: return {};
  }
}

std::vector<MSG> TKeyboardInput::RouteKey(const TInputEvent& event, HWND target) {
  const int vk = event.VirtualKey & 0xFF;
  const bool wasDown = FDown[size_t(vk)];
  // The modifiers follow the event's shift state, so they are right even when
  // the display reports them only as flags.
  const std::pair<int, unsigned> modifiers[] = {{VK_SHIFT, ssShift}, {VK_CONTROL, ssCtrl}, {VK_MENU, ssAlt}};
  // A modifier key's own state comes from event.Down on the next line, not from the shift flags,
  // which may not yet include the press.
  for (const auto& [key, flag] : modifiers)
    if (key != vk) SetKeyDown(key, event.Shift & flag);
  SetKeyDown(vk, event.Down);
  if (target == 0) return {};

  const bool alt = FDown[VK_MENU] || vk == VK_MENU;
  const bool ctrl = FDown[VK_CONTROL];
  // With no focus window, keys reach the active window as system keys.
  const bool system = (alt && !ctrl) || vk == VK_F10 || FSystem.Focus().GetFocus() == 0;
  const UINT message = event.Down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  DWORD lParam = 1;
  if (IsExtendedKey(vk)) lParam |= 1u << 24;
  if (FDown[VK_MENU]) lParam |= 1u << 29;
  // Bit 30 is set for an auto-repeated down or for any key up; for example, 'A' held and repeated
  // gives lParam 0x40000001.
  if (!event.Down || wasDown) lParam |= 1u << 30;
  if (!event.Down) lParam |= 1u << 31;
  return {Message(target, message, WPARAM(vk), LPARAM(lParam), event)};
}

std::vector<MSG> TKeyboardInput::RouteText(const TInputEvent& event, HWND target) {
  if (target == 0) return {};
  if (FComposing) {
    // Text committed by the input method ends its composition.
    FComposing = false;
    FComposition.clear();
    FResult = event.Text;
    // During a composition, committed text closes it with a result message whose wParam is the
    // last unit, then WM_IME_ENDCOMPOSITION, instead of WM_CHAR messages.
    return {Message(target, WM_IME_COMPOSITION, event.Text.back(), GCS_RESULTSTR, event),
            Message(target, WM_IME_ENDCOMPOSITION, 0, 0, event)};
  }
  std::vector<MSG> chars;
  // Each UTF-16 unit is its own WM_CHAR, so a surrogate pair comes out as two messages.
  for (char16_t c : event.Text) chars.push_back(Message(target, WM_CHAR, c, 1, event));
  return chars;
}

std::vector<MSG> TKeyboardInput::RouteComposition(const TInputEvent& event, HWND target) {
  std::vector<MSG> messages;
  // An empty composition string ends a composition that is in progress and is ignored otherwise.
  if (event.Text.empty()) {
    if (!FComposing) return {};
    FComposing = false;
    FComposition.clear();
    FCompositionCursor = 0;
    if (target != 0) messages.push_back(Message(target, WM_IME_ENDCOMPOSITION, 0, 0, event));
    return messages;
  }
  // WM_IME_STARTCOMPOSITION goes out only on the first update, and later updates send only
  // WM_IME_COMPOSITION.
  if (!FComposing && target != 0) messages.push_back(Message(target, WM_IME_STARTCOMPOSITION, 0, 0, event));
  FComposing = true;
  FComposition = event.Text;
  FCompositionCursor = event.CompositionCursor;
  if (target != 0)
    messages.push_back(Message(target, WM_IME_COMPOSITION, event.Text.back(), GCS_COMPSTR | GCS_CURSORPOS, event));
  return messages;
}

bool TKeyboardInput::Translate(const MSG& msg) {
  const int vk = int(msg.wParam & 0xFF);
  char16_t c = 0;
  UINT message = WM_CHAR;
  if (msg.message == WM_KEYDOWN) {
    // Ctrl together with Alt does not produce control codes.
    const bool ctrl = FDown[VK_CONTROL] && !FDown[VK_MENU];
    c = ctrl ? ControlCharacter(vk) : 0;
    if (c == 0) c = KeyCharacter(vk);
  } else if (msg.message == WM_SYSKEYDOWN && vk != VK_MENU) {
    message = WM_SYSCHAR;
    // Alt+letter is lower case unless Shift is down; Alt by itself produces no character.
    if (vk >= 'A' && vk <= 'Z') c = FDown[VK_SHIFT] ? char16_t(vk) : char16_t(vk - 'A' + 'a');
    else if ((vk >= '0' && vk <= '9') || vk == VK_SPACE) c = char16_t(vk);
    else c = KeyCharacter(vk);
  }
  if (c == 0) return false;
  // The character is posted, so the program gets it after it finishes with the key message.
  FSystem.PostMessage(msg.hwnd, message, c, msg.lParam);
  return true;
}

std::u16string TKeyboardInput::CompositionString(DWORD which) const {
  // When both bits are set, the result string is returned.
  if (which & GCS_RESULTSTR) return FResult;
  if (which & GCS_COMPSTR) return FComposition;
  return {};
}

bool TKeyboardInput::SetCompositionWindow(HWND window, const COMPOSITIONFORM& form) {
  const TWindow* w = FSystem.Find(window);
  if (w == nullptr) return false;
  const TPoint origin = FSystem.Tree().ClientScreenOrigin(*w);
  // The rectangle only sets the caret height, 16 pixels when none is given; the area is one pixel
  // wide at ptCurrentPos, moved from client to screen coordinates.
  TRect area = form.dwStyle & CFS_RECT ? form.rcArea : TRect{};
  const TPoint at = form.ptCurrentPos;
  const int height = area.IsEmpty() ? 16 : area.Height();
  FSystem.Display().StartTextInput(TRect::FromSize(at.X, at.Y, 1, height).Offset(origin));
  return true;
}
