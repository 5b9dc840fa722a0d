// TLuSystemButton: a caption button of a skinned window frame. It follows the
// mouse (normal, hover and pressed pictures), shows itself only in the window
// states and with the frame's border icons its action fits, and carries its
// action out on the frame (found through WM_GETSKINFORM) when released over it.
#pragma once

#include "skin/objects/BitmapObjects.h"
#include "skin/objects/CaptionButton.h"

class TLuSystemButton : public TLuActiveBitmap {
  DECLARE_CLASS(TLuSystemButton, TLuActiveBitmap)

public:
  explicit TLuSystemButton(TComponent* owner);
  ~TLuSystemButton() override;

  void Assign(const TPersistent* source) override;

  TLuAction Action() const { return FAction; }
  void SetAction(TLuAction action) { FAction = action; }
  TLuBitmapLink* BitmapHot() const { return FBitmapHot.get(); }
  void SetBitmapHot(TLuBitmapLink* link) { FBitmapHot->Assign(link); }
  TLuBitmapLink* BitmapPressed() const { return FBitmapPressed.get(); }
  void SetBitmapPressed(TLuBitmapLink* link) { FBitmapPressed->Assign(link); }
  TLuSysButtonState ButtonState() const { return FMouse.ButtonState(); }

  // With a window state: shows or hides the button for it and the frame's border icons.
  void SetState(TLuState state) override;
  void AfterLoad() override;
  void Draw(TDC& canvas) override;
  void MouseHover() override { FMouse.Hover(*this); }
  void MouseLeave() override { FMouse.Leave(*this); }
  void MouseDown(TMouseButton button, int, int) override { FMouse.Down(*this, button); }
  void MouseMove(unsigned shift, int, int) override { FMouse.Move(*this, shift); }
  void MouseUp(TMouseButton button, int, int) override;
  void MouseDouble(TMouseButton button, int, int) override { TCaptionButtonMouse::Double(*this, FAction, button); }

  // Carries Action out on the frame; nothing without one.
  void DoAction() { RunWindowAction(FAction, *this); }
  // SetState on every child, not on the button itself.
  void SetChildState(TLuState state);

private:
  // Paints as an active bitmap with `picture` (when assigned) in place of
  // Bitmap and the children in `childState`, then puts the children back to ssNormal.
  void DrawWithChildState(TDC& canvas, TLuBitmapLink& picture, TLuState childState);

  TLuAction FAction = sbaNone;
  std::unique_ptr<TLuBitmapLink> FBitmapHot;
  std::unique_ptr<TLuBitmapLink> FBitmapPressed;
  TCaptionButtonMouse FMouse;
};
