/*
 * A caption button built on an active bitmap. FMouse tracks the mouse, and Draw picks the normal,
 * hot or pressed look from it, pushing a matching state into every child for the duration of the
 * paint. Setting the state also sets the button's visibility for its action. A click runs the
 * action through RunWindowAction.
 */
#include "skin/objects/SystemButton.h"

#include "platform/framework/Published.h"

DEFINE_CLASS(TLuSystemButton,
  PUBLISHED(TLuSystemButton, Action, Action, SetAction),
  PUBLISHED(TLuSystemButton, BitmapHot, BitmapHot, SetBitmapHot),
  PUBLISHED(TLuSystemButton, BitmapPressed, BitmapPressed, SetBitmapPressed))

TLuSystemButton::TLuSystemButton(TComponent* owner)
    : TLuActiveBitmap(owner),
      FBitmapHot(std::make_unique<TLuBitmapLink>()),
      FBitmapPressed(std::make_unique<TLuBitmapLink>()) {
  // The kind that marks this object as a caption button.
  SetKind(skSysButton);
}

TLuSystemButton::~TLuSystemButton() = default;

void TLuSystemButton::Assign(const TPersistent* source) {
  inherited::Assign(source);
  auto other = dynamic_cast<const TLuSystemButton*>(source);
  // Only another TLuSystemButton adds the action and pictures; the self check skips copying links
  // onto themselves.
  if (!other || other == this) return;
  FAction = other->FAction;
  FBitmapHot->Assign(other->FBitmapHot.get());
  FBitmapPressed->Assign(other->FBitmapPressed.get());
}

void TLuSystemButton::AfterLoad() {
  inherited::AfterLoad();
  ResolveLink(*FBitmapHot);
  ResolveLink(*FBitmapPressed);
}

void TLuSystemButton::SetState(TLuState state) {
  inherited::SetState(state);
  UpdateCaptionButtonVisibility(*this, FAction);
}

void TLuSystemButton::SetChildState(TLuState state) {
  // Only direct children are set; their own SetState decides what reaches deeper levels.
  for (int i = 0; i < Count(); ++i) Objects(i)->SetState(state);
}

void TLuSystemButton::MouseUp(TMouseButton button, int, int) {
  // Only a release that FMouse counts as a click runs the action.
  if (FMouse.Up(*this, button)) DoAction();
}

void TLuSystemButton::Draw(TDC& canvas) {
  if (Width() <= 0 || Height() <= 0) return;
  if (FAction == sbaSysMenu) return DrawWindowIcon(canvas, *this);
  // An inactive window shows no hover or pressed look.
  if (!Active()) return DrawWithChildState(canvas, *Bitmap(), ssDisabled);
  // Reached only in an active window. bsNormal paints as the plain active bitmap, with the
  // children left in their own state.
  switch (FMouse.ButtonState()) {
    case bsNormal: return inherited::Draw(canvas);
    // Not active meanwhile, so the active picture does not cover the hover or pressed one.
    case bsHover: return WithActive(false, [&] { DrawWithChildState(canvas, *FBitmapHot, ssHot); });
    // Pressed uses BitmapPressed and puts the children in ssPressed, as hover does with BitmapHot
    // and ssHot.
    case bsDown: return WithActive(false, [&] { DrawWithChildState(canvas, *FBitmapPressed, ssPressed); });
  }
}

void TLuSystemButton::DrawWithChildState(TDC& canvas, TLuBitmapLink& picture, TLuState childState) {
  // Its destructor resets the children to ssNormal even when painting throws, so a paint never
  // leaves them hot, pressed or disabled.
  struct TNormalChildrenAfterwards {
    TLuSystemButton& Button;
    ~TNormalChildrenAfterwards() { Button.SetChildState(ssNormal); }
  } normalAfterwards{*this};
  // Set before painting, so the children draw in this state.
  SetChildState(childState);
  // An unassigned picture paints the base Bitmap, with the children still in childState.
  if (picture.Assigned())
    WithBitmap(&picture, [&] { inherited::Draw(canvas); });
  else
    inherited::Draw(canvas);
}
