/*
 * Implements the caption-button helpers shared by both families. Visibility and actions both fetch
 * the frame through GetSkinForm and do nothing without one. Visibility applies the window-state
 * rule first and the border-icon rule last, so a missing icon hides a button whatever the state.
 * TCaptionButtonMouse moves between bsNormal, bsHover and bsDown as the mouse enters, leaves,
 * presses and releases, repainting on each change. Up reports a completed left click so that the
 * caller runs the action.
 */
#include "skin/objects/CaptionButton.h"

#include "skin/objects/WindowFrame.h"

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/Graphic.h"
#include "platform/gfx/DC.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/WinApi.h"

// Names for the stored ordinals, listed in the enum's order.
DEFINE_ENUM_INFO(TLuAction, sbaNone, sbaClose, sbaHelp, sbaMinimize, sbaMaximize, sbaRestore, sbaRollUp,
                 sbaRollDown, sbaTray, sbaSysMenu, sbaRollPanel, sbaCustom)

namespace {

// Only these four states are window states; control states such as hot or pressed leave the state
// rule out.
bool IsWindowState(TLuState state) {
  return state == ssNormal || state == ssMaximized || state == ssMinimized || state == ssRollup;
}

// Whether the window in `state` has no use for a button carrying `action`.
bool HiddenInWindowState(TLuAction action, TLuState state) {
  // For example, sbaMaximize in ssMaximized returns true, so that button is hidden while the
  // window is maximized.
  switch (state) {
    case ssNormal: return action == sbaRestore || action == sbaRollDown;
    case ssMaximized: return action == sbaMaximize || action == sbaRollDown;
    case ssMinimized:
      return action == sbaMinimize || action == sbaMaximize || action == sbaRollUp || action == sbaRollDown;
    case ssRollup: return action == sbaRestore || action == sbaRollUp;
    default: return false;
  }
}

// Whether the frame's border icons allow a button carrying `action`.
bool AllowedByBorderIcons(TLuAction action, TLuBorderIcons icons) {
  switch (action) {
    case sbaClose: return icons.Contains(kbiClose);
    case sbaHelp: return icons.Contains(kbiHelp);
    case sbaMinimize: return icons.Contains(kbiMinimize);
    // Maximize and Restore share the maximize icon, and both roll actions share the roll-up icon.
    case sbaMaximize:
    case sbaRestore: return icons.Contains(kbiMaximize);
    case sbaRollUp:
    case sbaRollDown: return icons.Contains(kbiRollup);
    case sbaTray: return icons.Contains(kbiTray);
    case sbaSysMenu: return icons.Contains(kbiSystemMenu);
    // sbaNone, sbaRollPanel and sbaCustom have no icon, so the border icons never hide them.
    default: return true;
  }
}

}  // namespace

void UpdateCaptionButtonVisibility(TLuSkinObject& button, TLuAction action) {
  TLuWindowFrame* frame = button.GetSkinForm();
  if (!frame) return;
  // Visibility is set both ways, so a button hidden in one window state shows again in the next.
  if (IsWindowState(button.State())) button.SetVisible(!HiddenInWindowState(action, button.State()));
  if (!AllowedByBorderIcons(action, frame->BorderIcons())) button.SetVisible(false);
}

void RunWindowAction(TLuAction action, TLuSkinObject& button) {
  TLuWindowFrame* frame = button.GetSkinForm();
  if (!frame) return;
  switch (action) {
    case sbaClose: return frame->Close();
    case sbaHelp: return frame->Help();
    case sbaMinimize: return frame->Minimize();
    case sbaMaximize: return frame->Maximize();
    case sbaRestore:
    // Rolling down restores the window, like sbaRestore.
    case sbaRollDown: return frame->Restore();
    case sbaRollUp: return frame->Rollup();
    case sbaTray: return frame->MinToTray();
    case sbaSysMenu: return frame->SysMenu();
    case sbaCustom: return frame->CustomAction(&button);
    case sbaNone:
    case sbaRollPanel: return;
  }
}

void DrawWindowIcon(TDC& canvas, const TLuSkinObject& button) {
  auto form = dynamic_cast<const TCustomForm*>(button.ParentControl());
  if (!form || !form->GetIcon() || form->GetIcon()->Empty()) return;
  // When the small-icon metric reads zero, the caption-button width is used instead.
  int size = GetSystemMetrics(SM_CXSMICON);
  if (size == 0) size = GetSystemMetrics(SM_CXSIZE);
  // When ImageFor yields no image at that size, nothing is drawn.
  if (auto image = form->GetIcon()->ImageFor({size, size}))
    canvas.DrawIconEx(button.Left(), button.Top(), *image, size, size);
}

void TCaptionButtonMouse::Change(TLuSkinObject& button, TLuSysButtonState state) {
  FButtonState = state;
  button.Invalidate();
}

void TCaptionButtonMouse::Hover(TLuSkinObject& button) {
  // FLastShift holds the shift state from the last Move, so coming back with the left button held
  // shows the button pressed.
  Change(button, (FLastShift & ssLeft) ? bsDown : bsHover);
}

void TCaptionButtonMouse::Leave(TLuSkinObject& button) { Change(button, bsNormal); }

void TCaptionButtonMouse::Down(TLuSkinObject& button, TMouseButton which) {
  if (which == TMouseButton::Left) Change(button, bsDown);
}

// The platform shows no hint windows, so a plain move changes nothing.
void TCaptionButtonMouse::Move(TLuSkinObject& button, unsigned shift) {
  // Dragging with the left button held while pressed repaints without changing state.
  if (FButtonState == bsDown && (shift & ssLeft)) button.Invalidate();
  FLastShift = shift;
}

bool TCaptionButtonMouse::Up(TLuSkinObject& button, TMouseButton which) {
  FLastShift = 0;
  // FLastShift is cleared first in every case; a release not starting from bsDown, or of another
  // mouse button, completes no click.
  if (FButtonState != bsDown || which != TMouseButton::Left) return false;
  Change(button, bsHover);
  return true;
}

void TCaptionButtonMouse::Double(TLuSkinObject& button, TLuAction action, TMouseButton which) {
  // Double clicks with other mouse buttons, or on buttons with other actions, are ignored.
  if (which != TMouseButton::Left || action != sbaSysMenu) return;
  if (TLuWindowFrame* frame = button.GetSkinForm()) frame->Close();
}
