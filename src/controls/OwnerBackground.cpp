/*
 * Paints a control's parent background under the control by sending the parent an erase-background
 * request that carries the control's bounds. The target's viewport is first shifted by the
 * control's client origin in the parent, so the parent draws in its own client coordinates. In
 * buffered modes the request goes straight into the caller's dc, optionally followed by the
 * parent's window-less children. In kspNoBuffer it is rendered into a bitmap of the control's size
 * and copied in, and the form's active skinned frame is asked directly when there is one.
 */
#include "controls/OwnerBackground.h"

#include "controls/Hook.h"
#include "draw/LuBitmap.h"
#include "skin/objects/WindowFrame.h"

#include "platform/forms/Form.h"
#include "platform/forms/GraphicControl.h"
#include "platform/win/WinApi.h"

namespace {

// The parent's client coordinates of the control's client origin.
TPoint OriginInParent(const TControl& control) {
  // Going through screen coordinates counts the control's own non-client border, so the result is
  // the client origin, not the outer corner.
  return control.Parent()->ScreenToClient(control.ClientToScreen({0, 0}));
}

// Kind is always OwnerBackgroundWhole; the rectangle is the outer bounds in parent coordinates,
// which can differ from the client origin used for the viewport shift.
TLuOwnerBackgroundRequest RequestFor(const TControl& control) {
  TRect bounds = control.BoundsRect();
  return {.Kind = OwnerBackgroundWhole, .Left = bounds.Left, .Top = bounds.Top, .Right = bounds.Right,
          .Bottom = bounds.Bottom};
}

// The first active skinned window frame among the form's components.
TLuHook* ActiveFrameOf(TWinControl& parent) {
  // Only a form is searched for a frame hook; any other parent yields null and the request goes
  // through SendRequest instead.
  auto* form = dynamic_cast<TCustomForm*>(&parent);
  if (!form) return nullptr;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* hook = dynamic_cast<TLuHook*>(form->Components(i));
    // The hook must be both active and a window frame; the first such component in component order
    // wins.
    if (hook && hook->GetActive() && dynamic_cast<TLuWindowFrame*>(hook)) return hook;
  }
  return nullptr;
}

// A form hears the request through its window (where a frame's hook sees it);
// any other parent by direct dispatch.
void SendRequest(TWinControl& parent, TDC& dc, TLuOwnerBackgroundRequest& request) {
  // SendMessage goes through the form's window procedure, where a hook on that window can answer;
  // Perform calls the control's handler directly without a window round trip.
  if (dynamic_cast<TCustomForm*>(&parent))
    SendMessage(parent.Handle(), WM_ERASEBKGND, WPARAM(&dc), LPARAM(&request));
  else
    parent.Perform(WM_ERASEBKGND, WPARAM(&dc), LPARAM(&request));
}

void PaintGraphicSiblings(TWinControl& parent, TDC& dc) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* child = parent.Controls(i);
    // Windowed children paint in their own windows and hidden ones are skipped, so only visible
    // window-less siblings land in the background.
    if (dynamic_cast<TWinControl*>(child) || !child->GetVisible()) continue;
    // The saver restores origin and clip after each child, so offsets and clips never accumulate
    // from one sibling to the next.
    TDCStateSaver saver(dc);
    dc.OffsetViewportOrg(child->GetLeft(), child->GetTop());
    dc.IntersectClipRect(child->ClientRect());
    child->Perform(WM_PAINT, WPARAM(&dc));
  }
}

}  // namespace

void PaintOwnerBackground(TControl& control, TDC& dc, TSize size, TLuOwnerBackgroundMode mode) {
  TWinControl* parent = control.Parent();
  if (!parent || size.cx <= 0 || size.cy <= 0) return;
  TPoint offset = OriginInParent(control);
  TLuOwnerBackgroundRequest request = RequestFor(control);

  // In the buffered modes dc is already the control's own buffer, so the parent paints into it
  // directly under a saved DC state.
  if (mode.Performance != kspNoBuffer) {
    TDCStateSaver saver(dc);
    dc.OffsetViewportOrg(-offset.X, -offset.Y);
    SendRequest(*parent, dc, request);
    if (mode.WithGraphicSiblings) PaintGraphicSiblings(*parent, dc);
    return;
  }

  // The bitmap is only the control's size; with the negative offset, parent point (offset.X,
  // offset.Y) lands on the bitmap's (0, 0).
  TLuBitmap background;
  background.SetSize(size.cx, size.cy);
  TDC& target = *background.DC();
  target.OffsetViewportOrg(-offset.X, -offset.Y);
  if (TLuHook* frame = ActiveFrameOf(*parent)) {
    // The clip, given in parent coordinates, keeps the frame's skin inside the control's rectangle
    // of the bitmap.
    target.IntersectClipRect(control.BoundsRect());
    // Dispatching to the hook itself skips the form's window procedure and any other handler on
    // it.
    TMessage message{WM_ERASEBKGND, WPARAM(&target), LPARAM(&request), 0};
    frame->Dispatch(message);
  } else {
    SendRequest(*parent, target, request);
  }
  // The origin is reset before the bitmap is copied out at (0, 0).
  target.SetViewportOrg({0, 0});
  background.Draw(dc, 0, 0, false);
}
