/*
 * Adds a hot and focused look to a skin object. Draw wraps the base painting in ActiveColor and
 * ActiveFont only in those states. ChangeHue shifts both along with the base colours, and hover
 * and leave set the state and ask for a repaint.
 */
#include "skin/objects/ActiveSkinObject.h"

#include "platform/framework/Published.h"

// Stored after the base properties, in this order.
DEFINE_CLASS(TLuActiveSkinObject,
  PUBLISHED(TLuActiveSkinObject, ActiveColor, ActiveColor, SetActiveColor),
  PUBLISHED(TLuActiveSkinObject, ActiveFont, ActiveFont, SetActiveFont))

TLuActiveSkinObject::TLuActiveSkinObject(TComponent* owner)
    : TLuSkinObject(owner), FActiveFont(std::make_unique<TFont>()) {}

void TLuActiveSkinObject::Assign(const TPersistent* source) {
  inherited::Assign(source);
  if (auto other = dynamic_cast<const TLuActiveSkinObject*>(source)) {
    FActiveColor = other->FActiveColor;
    // The font is copied into this object's own TFont.
    FActiveFont->Assign(other->FActiveFont.get());
  }
}

void TLuActiveSkinObject::SetActiveFont(TFont* font) { FActiveFont->Assign(font); }

void TLuActiveSkinObject::Draw(TDC& canvas) {
  // Empty objects paint nothing, not even through the base class.
  if (Width() <= 0 || Height() <= 0) return;
  if (State() != ssHot && State() != ssFocused) return inherited::Draw(canvas);
  WithColor(FActiveColor, [&] { WithFont(FActiveFont, [&] { inherited::Draw(canvas); }); });
}

void TLuActiveSkinObject::ChangeHue(int delta) {
  inherited::ChangeHue(delta);
  FActiveColor = ChangeColorHue(FActiveColor, delta);
  ChangeFontHue(*FActiveFont, delta);
}

void TLuActiveSkinObject::MouseHover() {
  SetState(ssHot);
  Invalidate();
}

void TLuActiveSkinObject::MouseLeave() {
  SetState(ssNormal);
  Invalidate();
}
