// TLuSysButtonSkinObject: the caption button of the second family. It shows
// BitmapHover under the mouse and BitmapDown while pressed (Bitmap when the
// skin has no such picture), is shown or hidden by the window state and the
// frame's border icons, and on a click carries out its Action on the frame;
// sbaRollPanel rolls the roll panel named RollPanel in the button's tree.
// sbaSysMenu buttons show the window's icon instead of a picture.
#pragma once

#include "skin/objects/BitmapSkinObject.h"
#include "skin/objects/CaptionButton.h"

#include <string>

class TLuSysButtonSkinObject : public TLuBitmapSkinObject {
  DECLARE_CLASS(TLuSysButtonSkinObject, TLuBitmapSkinObject)

public:
  explicit TLuSysButtonSkinObject(TComponent* owner);
  ~TLuSysButtonSkinObject() override;

  void Assign(const TPersistent* source) override;

  TLuAction Action() const { return FAction; }
  void SetAction(TLuAction action) { FAction = action; }
  TLuBitmapLink* BitmapHover() const { return FBitmapHover.get(); }
  void SetBitmapHover(TLuBitmapLink* link) { FBitmapHover->Assign(link); }  // copies
  TLuBitmapLink* BitmapDown() const { return FBitmapDown.get(); }
  void SetBitmapDown(TLuBitmapLink* link) { FBitmapDown->Assign(link); }  // copies
  // The Name of the roll panel an sbaRollPanel button rolls (GBK).
  const std::string& RollPanel() const { return FRollPanel; }
  void SetRollPanel(const std::string& name) { FRollPanel = name; }

  TLuSysButtonState ButtonState() const { return FMouse.ButtonState(); }

  // The base state, then the visibility the window state and border icons give.
  void SetState(TLuState state) override;
  void AfterLoad() override;
  void Draw(TDC& canvas) override;
  void MouseHover() override;
  void MouseLeave() override;
  void MouseDown(TMouseButton button, int x, int y) override;
  void MouseMove(unsigned shift, int x, int y) override;
  void MouseUp(TMouseButton button, int x, int y) override;
  void MouseDouble(TMouseButton button, int x, int y) override;

  // Carries out Action on the frame; nothing without one.
  void DoAction();

protected:
  const TLuBitmapLink& Picture() const override;

private:
  void RollNamedPanel();

  TLuAction FAction = sbaNone;
  std::unique_ptr<TLuBitmapLink> FBitmapHover;
  std::unique_ptr<TLuBitmapLink> FBitmapDown;
  std::string FRollPanel;
  TCaptionButtonMouse FMouse;
};
