/*
 * A caption button that picks its picture from the mouse state kept by FMouse: hover, down, or the
 * base Bitmap. It shows or hides itself through UpdateCaptionButtonVisibility whenever its state
 * is set. On a click it runs its Action on the frame, or rolls a named roll panel found from the
 * top of its own object tree. The extra pictures are linked up in AfterLoad, after the base has
 * loaded.
 */
#include "skin/objects/SysButtonSkinObject.h"

#include "skin/objects/RollPanelObject.h"

#include "platform/framework/Published.h"

// Stored after the base properties, in this order.
DEFINE_CLASS(TLuSysButtonSkinObject,
  PUBLISHED(TLuSysButtonSkinObject, Action, Action, SetAction),
  PUBLISHED(TLuSysButtonSkinObject, BitmapHover, BitmapHover, SetBitmapHover),
  PUBLISHED(TLuSysButtonSkinObject, BitmapDown, BitmapDown, SetBitmapDown),
  PUBLISHED(TLuSysButtonSkinObject, RollPanel, RollPanel, SetRollPanel))

TLuSysButtonSkinObject::TLuSysButtonSkinObject(TComponent* owner)
    : TLuBitmapSkinObject(owner),
      FBitmapHover(std::make_unique<TLuBitmapLink>()),
      FBitmapDown(std::make_unique<TLuBitmapLink>()) {
  // The kind that marks this object as a caption button.
  SetKind(skSysButton);
}

TLuSysButtonSkinObject::~TLuSysButtonSkinObject() = default;

void TLuSysButtonSkinObject::Assign(const TPersistent* source) {
  inherited::Assign(source);
  auto other = dynamic_cast<const TLuSysButtonSkinObject*>(source);
  // Only another TLuSysButtonSkinObject adds the action, both pictures and the panel name; the
  // self check skips copying links onto themselves.
  if (!other || other == this) return;
  FAction = other->FAction;
  FBitmapHover->Assign(other->FBitmapHover.get());
  FBitmapDown->Assign(other->FBitmapDown.get());
  FRollPanel = other->FRollPanel;
}

void TLuSysButtonSkinObject::SetState(TLuState state) {
  inherited::SetState(state);
  // Runs after the base state is set, so the visibility reflects the new state.
  UpdateCaptionButtonVisibility(*this, FAction);
}

void TLuSysButtonSkinObject::AfterLoad() {
  inherited::AfterLoad();
  // The extra picture links are resolved after the base link, once loading is done.
  ResolveLink(*FBitmapHover);
  ResolveLink(*FBitmapDown);
}

const TLuBitmapLink& TLuSysButtonSkinObject::Picture() const {
  // Hover is tried first. A state whose picture is not assigned falls back to the base picture, so
  // bsDown without BitmapDown shows Bitmap.
  if (ButtonState() == bsHover && FBitmapHover->Assigned()) return *FBitmapHover;
  if (ButtonState() == bsDown && FBitmapDown->Assigned()) return *FBitmapDown;
  return inherited::Picture();
}

void TLuSysButtonSkinObject::Draw(TDC& canvas) {
  if (Width() <= 0 || Height() <= 0) return;
  // A system-menu button draws the window's icon and never a picture.
  if (FAction == sbaSysMenu) return DrawWindowIcon(canvas, *this);
  inherited::Draw(canvas);
}

void TLuSysButtonSkinObject::MouseHover() { FMouse.Hover(*this); }

void TLuSysButtonSkinObject::MouseLeave() { FMouse.Leave(*this); }

void TLuSysButtonSkinObject::MouseDown(TMouseButton button, int, int) { FMouse.Down(*this, button); }

void TLuSysButtonSkinObject::MouseMove(unsigned shift, int, int) { FMouse.Move(*this, shift); }

void TLuSysButtonSkinObject::MouseUp(TMouseButton button, int, int) {
  // Only a release that FMouse counts as a click runs the action.
  if (FMouse.Up(*this, button)) DoAction();
}

void TLuSysButtonSkinObject::MouseDouble(TMouseButton button, int, int) {
  TCaptionButtonMouse::Double(*this, FAction, button);
}

void TLuSysButtonSkinObject::DoAction() {
  // sbaRollPanel is handled here; every other action, sbaNone included, goes to RunWindowAction.
  if (FAction == sbaRollPanel)
    RollNamedPanel();
  else
    RunWindowAction(FAction, *this);
}

// The panel may sit anywhere in the button's tree, so the search starts at its top object.
void TLuSysButtonSkinObject::RollNamedPanel() {
  // Without a skin form nothing is rolled.
  if (!GetSkinForm()) return;
  // The loop climbs owners while they are skin objects. For a button inside a panel inside a top
  // object owned by a form, top ends as that top object.
  TLuSkinObject* top = this;
  while (auto parent = dynamic_cast<TLuSkinObject*>(top->Owner())) top = parent;
  // A name that matches no object, or matches one that is not a roll panel, does nothing.
  if (auto panel = dynamic_cast<TLuRollPanelObject*>(top->FindObjectByName(FRollPanel))) panel->Roll();
}
