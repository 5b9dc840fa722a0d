// What the caption buttons of both object families share: the window action
// a button carries out, the rules that show or hide it for the window state
// and the frame's border icons, the mouse states it goes through, and the
// window icon a system-menu button shows. The frame is the one a button's
// painting control answers to WM_GETSKINFORM (TLuSkinObject::GetSkinForm);
// without a frame, visibility and actions stay as they are.
#pragma once

#include "skin/objects/SkinObject.h"

// Ordinals are stored in skins: keep the order.
enum TLuAction : int {
  sbaNone, sbaClose, sbaHelp, sbaMinimize, sbaMaximize, sbaRestore, sbaRollUp, sbaRollDown, sbaTray, sbaSysMenu,
  sbaRollPanel, sbaCustom
};
DECLARE_ENUM_INFO(TLuAction);

enum TLuSysButtonState : int { bsNormal, bsHover, bsDown };

// After the base SetState: for a window state, shows the button unless the
// state has no use for its action (a maximize button while maximized), then
// hides it when the frame's BorderIcons lack its action's icon.
void UpdateCaptionButtonVisibility(TLuSkinObject& button, TLuAction action);

// Carries out `action` on the frame; sbaNone and sbaRollPanel do nothing here.
void RunWindowAction(TLuAction action, TLuSkinObject& button);

// The painting form's icon at the small-icon size, at the button's top-left
// corner; nothing when the painting control is not a form or has no icon.
void DrawWindowIcon(TDC& canvas, const TLuSkinObject& button);

// The pressed/hover state of a caption button under the mouse. Every change
// asks the button's control to repaint.
class TCaptionButtonMouse {
public:
  TLuSysButtonState ButtonState() const { return FButtonState; }

  // bsDown when the pointer comes back with the left button still held.
  void Hover(TLuSkinObject& button);
  void Leave(TLuSkinObject& button);
  void Down(TLuSkinObject& button, TMouseButton which);
  void Move(TLuSkinObject& button, unsigned shift);
  // True when this release completes a click on the button: the caller then
  // runs the action.
  bool Up(TLuSkinObject& button, TMouseButton which);
  // A left double click on a system-menu button closes the window.
  static void Double(TLuSkinObject& button, TLuAction action, TMouseButton which);

private:
  void Change(TLuSkinObject& button, TLuSysButtonState state);

  TLuSysButtonState FButtonState = bsNormal;
  unsigned FLastShift = 0;
};
