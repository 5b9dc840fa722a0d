// TMouseInput: mouse capture and the routing of mouse events into messages.
//
// Without capture the target is the top-level window under the point (by
// z-order and window region), then its deepest visible, enabled child, then
// WM_NCHITTEST (HTTRANSPARENT passes the point to what lies below). Client hits
// become WM_MOUSEMOVE/WM_xBUTTONDOWN... with client coordinates and MK_ flags,
// other hits WM_NCMOUSEMOVE/WM_NCxBUTTONDOWN... with the hit code and screen
// coordinates; WM_SETCURSOR goes first. With capture every event goes to the
// capture window as a client message. A press on an inactive top-level window
// asks WM_MOUSEACTIVATE and activates it. Double clicks need CS_DBLCLKS (not in
// the frame) and a second press of the same button within the double-click
// time and SM_CXDOUBLECLK x SM_CYDOUBLECLK. Wheel messages go to the focus window.
#pragma once

#include "platform/win/InputQueue.h"
#include "platform/win/WinStructs.h"

#include <vector>

class TWindowSystem;
struct TWindow;

class TMouseInput {
public:
  explicit TMouseInput(TWindowSystem& system) : FSystem(system) {}

  // The messages one event becomes (none when it is eaten or lands on nothing).
  std::vector<MSG> Route(const TInputEvent& event);

  HWND SetCapture(HWND window);  // returns the previous capture window
  bool ReleaseCapture();
  HWND GetCapture() const { return FCapture; }

  bool TrackMouseEvent(TRACKMOUSEEVENT& track);

  TPoint CursorPos() const;
  // The deepest visible enabled window at a screen point (no hit-test messages).
  HWND WindowFromPoint(TPoint screen) const;
  // The direct child of `parent` at a client point, or the parent itself.
  HWND ChildWindowFromPoint(HWND parent, TPoint client) const;

  UINT DoubleClickTime() const { return FDoubleClickTime; }
  void SetDoubleClickTime(UINT ms) { FDoubleClickTime = ms == 0 ? 500 : ms; }

  void Forget(HWND window);  // the window is being destroyed

private:
  struct TTarget {
    HWND Window = 0;
    int Hit = 0;  // HTNOWHERE when nothing is under the point
  };
  TTarget FindTarget(TPoint screen);
  HWND DeepestAt(TPoint screen, const std::vector<HWND>& skipped) const;
  HWND DeepestChildAt(const TWindow& parent, TPoint screen, const std::vector<HWND>& skipped) const;
  bool WindowContains(const TWindow& window, TPoint screen) const;
  bool ActivateOnPress(HWND window, int hit, UINT message);
  UINT ButtonMessage(TMouseButton button, bool down, bool doubleClick, bool client) const;
  bool IsDoubleClick(HWND window, TMouseButton button, bool client, TPoint screen, uint64_t time);
  void CheckLeave(HWND window, bool client);
  MSG MakeMessage(const TInputEvent& event, HWND window, int hit, UINT message) const;

  TWindowSystem& FSystem;
  HWND FCapture = 0;
  UINT FDoubleClickTime = 500;
  // The last press, for double clicks.
  struct TPress {
    HWND Window = 0;
    TMouseButton Button = TMouseButton::Left;
    bool Client = true;
    TPoint Point;
    uint64_t Time = 0;
    bool Valid = false;
  } FLastPress;
  // TrackMouseEvent's request.
  HWND FTracked = 0;
  DWORD FTrackFlags = 0;
  // Where the pointer was last routed to.
  HWND FLastWindow = 0;
  bool FLastClient = false;
};
