// The mouse side of TControl: button and move messages to the mouse events,
// clicks, the capture while a button is held, and which control the mouse is
// over (CM_MOUSEENTER / CM_MOUSELEAVE).
#include "platform/forms/Screen.h"
#include "platform/win/WinApi.h"

namespace {

// Set only for controls without their own window. A windowed control's capture is simply its
// window holding the system capture.
TControl* CaptureControl = nullptr;  // a graphic control whose parent's window holds the capture
TControl* MouseControl = nullptr;

}  // namespace

unsigned MouseShiftState(WPARAM keyFlags) {
  // Alt has no MK_ flag, so it is read from the keyboard.
  unsigned shift = KeyboardShiftState() & ssAlt;
  if (keyFlags & MK_SHIFT) shift |= ssShift;
  if (keyFlags & MK_CONTROL) shift |= ssCtrl;
  if (keyFlags & MK_LBUTTON) shift |= ssLeft;
  if (keyFlags & MK_RBUTTON) shift |= ssRight;
  if (keyFlags & MK_MBUTTON) shift |= ssMiddle;
  return shift;
}

unsigned KeyboardShiftState() {
  unsigned shift = ssNone;
  // A negative GetKeyState result means the key is down.
  if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  return shift;
}

TControl* GetCaptureControl() {
  TWinControl* holder = FindControl(GetCapture());
  if (!holder) return nullptr;
  // The stored graphic control counts only while its parent's window holds the system capture.
  // Otherwise the windowed control holding it is returned.
  if (CaptureControl && CaptureControl->Parent() == holder) return CaptureControl;
  return holder;
}

void SetCaptureControl(TControl* control) {
  // Always releases first, so switching between controls passes through no capture.
  ReleaseCapture();
  CaptureControl = nullptr;
  if (!control) return;
  auto windowed = dynamic_cast<TWinControl*>(control);
  if (!windowed) {
    // A windowless control without a parent cannot capture, so the capture just ends.
    if (!control->Parent()) return;
    CaptureControl = control;
    windowed = control->Parent();
  }
  SetCapture(windowed->Handle());
}

TControl* GetMouseControl() { return MouseControl; }

void SetMouseControl(TControl* control) {
  if (control == MouseControl) return;
  TControl* previous = MouseControl;
  MouseControl = control;
  if (previous) previous->Perform(CM_MOUSELEAVE);
  // Checks again because a CM_MOUSELEAVE handler may have changed the mouse control. In that case
  // this control's enter is skipped.
  if (control && MouseControl == control) control->Perform(CM_MOUSEENTER);
}

void ForgetMouseState(const TControl* control) {
  if (MouseControl == control) MouseControl = nullptr;
  if (CaptureControl == control) CaptureControl = nullptr;
}

bool TControl::GetMouseCapture() const { return GetCaptureControl() == this; }

void TControl::SetMouseCapture(bool on) {
  if (GetMouseCapture() == on) return;
  SetCaptureControl(on ? this : nullptr);
}

void TControl::MouseDown(TMouseButton button, unsigned shift, int x, int y) { OnMouseDown(this, button, shift, x, y); }

void TControl::MouseUp(TMouseButton button, unsigned shift, int x, int y) { OnMouseUp(this, button, shift, x, y); }

void TControl::MouseMove(unsigned shift, int x, int y) { OnMouseMove(this, shift, x, y); }

void TControl::Click() { OnClick(this); }

void TControl::ButtonDown(TMessage& message, TMouseButton button, unsigned extraShift) {
  DefaultHandler(message);
  // DefaultHandler runs before the capture is taken and before MouseDown.
  if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
  MouseDown(button, MouseShiftState(message.WParam) | extraShift, GET_X_LPARAM(message.LParam),
            GET_Y_LPARAM(message.LParam));
}

// The capture taken on the press ends with the release, whatever the handlers do.
void TControl::ButtonUp(TMessage& message, TMouseButton button, bool clicked) {
  auto endCapture = [this] {
    if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
  };
  try {
    DefaultHandler(message);
    // Click runs before MouseUp.
    if (clicked) Click();
    MouseUp(button, MouseShiftState(message.WParam), GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
  } catch (...) {
    // An exception from Click or MouseUp still releases the capture before propagating.
    endCapture();
    throw;
  }
  endCapture();
}

void TControl::WMLButtonDown(TMessage& message) {
  SendCancelMode();
  // csClicked marks a press that may become a click on release.
  if (FControlStyle.Contains(csClickEvents)) FControlState.Include(csClicked);
  ButtonDown(message, TMouseButton::Left, 0);
}

void TControl::WMLButtonDblClk(TMessage& message) {
  SendCancelMode();
  // DblClick runs first, then a press carrying ssDouble.
  if (FControlStyle.Contains(csClickEvents)) DblClick();
  ButtonDown(message, TMouseButton::Left, ssDouble);
}

void TControl::WMLButtonUp(TMessage& message) {
  bool clicked = FControlState.Contains(csClicked);
  FControlState.Exclude(csClicked);
  TPoint point{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
  // The flag is cleared either way, and a click counts only inside the client rectangle. Pressing,
  // dragging out and releasing at (-3,5) gives no click.
  ButtonUp(message, TMouseButton::Left, clicked && ClientRect().Contains(point));
}

void TControl::WMMouseMove(TMessage& message) {
  DefaultHandler(message);
  TPoint point{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
  // Moves reach a control outside its bounds only while it holds the capture.
  SetMouseControl(ClientRect().Contains(point) ? this : nullptr);
  MouseMove(MouseShiftState(message.WParam), point.X, point.Y);
}

namespace {

// Our control under the cursor, as a mouse message would find it; null over
// anything else (another program, a frame, a scroll bar).
TControl* ControlAtCursor() {
  TPoint screen;
  GetCursorPos(screen);
  HWND window = WindowFromPoint(screen);
  TWinControl* control = FindControl(window);
  if (!control) return nullptr;
  TPoint client = screen;
  ScreenToClient(window, client);
  // A point over the non-client part of our window counts as nothing.
  if (!control->ClientRect().Contains(client)) return nullptr;
  TControl* graphic = control->ControlAtPos(client, false, false);
  return graphic ? graphic : control;
}

}  // namespace

bool TWinControl::IsControlMouseMsg(TMessage& message) {
  if (message.Msg == WM_MOUSEWHEEL) return false;  // screen coordinates, for the focused control
  TPoint point{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
  TControl* target = nullptr;
  // While this window holds the capture, only its captured graphic child gets mouse messages, even
  // outside its bounds. Otherwise the message goes to the child under the point.
  if (GetCapture() == FHandle) {
    if (CaptureControl && CaptureControl->Parent() == this) target = CaptureControl;
  } else {
    target = ControlAtPos(point, false, false);
  }
  if (!target) return false;
  // Converts to child coordinates. For example, point (50,30) over a child at (40,20) becomes
  // (10,10).
  TPoint local = point - TPoint{target->GetLeft(), target->GetTop()};
  message.Result = target->Perform(message.Msg, message.WParam, MAKELPARAM(local.X, local.Y));
  // True tells the caller the message has gone to a child and its Result is set.
  return true;
}

void TWinControl::TrackMouseLeave() {
  TRACKMOUSEEVENT track;
  // Asks for WM_MOUSELEAVE when the cursor leaves this window.
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = FHandle;
  ::TrackMouseEvent(track);
}

void TWinControl::WMMouseLeave() {
  TControl* current = MouseControl;
  // Acts only when the mouse control is this window or one of its windowless children.
  bool ours = current == this || (current && current->Parent() == this && !dynamic_cast<TWinControl*>(current));
  // Moves on to whatever is under the cursor now. Leave and enter are then sent even when the
  // mouse went straight to another of our windows.
  if (ours) SetMouseControl(ControlAtCursor());
}

void TWinControl::WMCaptureChanged(TMessage& message) {
  if (CaptureControl && CaptureControl->Parent() == this) {
    TControl* graphic = CaptureControl;
    // The graphic capture is kept only if the capture stays with this window. The graphic child
    // hears of the change either way.
    if (HWND(message.LParam) != FHandle) CaptureControl = nullptr;
    graphic->Perform(WM_CAPTURECHANGED, message.WParam, message.LParam);
  }
  DefaultHandler(message);
}

// Over the client area the screen cursor wins; under crDefault the cursor of
// the graphic child under the mouse, else this control's, else the window's.
void TWinControl::WMSetCursor(TMessage& message) {
  // The low word of LParam is the hit-test code, read as signed so negative codes such as HTERROR
  // are not misread.
  bool client = HWND(message.WParam) == FHandle && int16_t(LOWORD(uintptr_t(message.LParam))) == HTCLIENT;
  if (client && Screen) {
    TCursor cursor = Screen->GetCursor();
    if (cursor == crDefault) {
      TPoint screen;
      GetCursorPos(screen);
      TControl* child = ControlAtPos(ScreenToClient(screen), false, false);
      // A child under the mouse with its own cursor wins over this control's. For example,
      // crHandPoint on a child beats crIBeam on the window.
      cursor = child && child->GetCursor() != crDefault ? child->GetCursor() : GetCursor();
    }
    // When everything is crDefault, the default handler chooses the cursor.
    if (cursor != crDefault) {
      ::SetCursor(Screen->CursorHandle(cursor));
      message.Result = 1;
      return;
    }
  }
  DefaultHandler(message);
}
