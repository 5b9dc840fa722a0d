/*
 * Implements colour buttons' per-state look. Assign copies the four state looks from a like
 * object, and StateLook picks the one for the current state. Draw runs the base painting inside
 * WithColor and WithFont, so the state's colour and font stand in for the object's own while the
 * base paints.
 */
#include "skin/objects/ColorButtonObject.h"

#include "platform/framework/Published.h"

// Stored after the base properties, in this order.
DEFINE_CLASS(TLuColorButtonObject,
  PUBLISHED(TLuColorButtonObject, HotColor, HotColor, SetHotColor),
  PUBLISHED(TLuColorButtonObject, PressedColor, PressedColor, SetPressedColor),
  PUBLISHED(TLuColorButtonObject, FocusedColor, FocusedColor, SetFocusedColor),
  PUBLISHED(TLuColorButtonObject, DisabledColor, DisabledColor, SetDisabledColor),
  PUBLISHED(TLuColorButtonObject, HotFont, HotFont, SetHotFont),
  PUBLISHED(TLuColorButtonObject, PressedFont, PressedFont, SetPressedFont),
  PUBLISHED(TLuColorButtonObject, FocusedFont, FocusedFont, SetFocusedFont),
  PUBLISHED(TLuColorButtonObject, DisabledFont, DisabledFont, SetDisabledFont))

TLuColorButtonObject::TLuColorButtonObject(TComponent* owner) : TLuSkinObject(owner) {}

void TLuColorButtonObject::TStateLook::Assign(const TStateLook& other) {
  Color = other.Color;
  // The font's contents go into this look's own font object, so each look keeps its own font.
  Font->Assign(other.Font.get());
}

void TLuColorButtonObject::Assign(const TPersistent* source) {
  inherited::Assign(source);
  if (auto other = dynamic_cast<const TLuColorButtonObject*>(source)) {
    FHot.Assign(other->FHot);
    FPressed.Assign(other->FPressed);
    FFocused.Assign(other->FFocused);
    FDisabled.Assign(other->FDisabled);
  }
}

TLuColorButtonObject::TStateLook* TLuColorButtonObject::StateLook() {
  switch (State()) {
    case ssHot: return &FHot;
    case ssPressed: return &FPressed;
    case ssFocused: return &FFocused;
    case ssDisabled: return &FDisabled;
    // ssNormal and every other state get no look, so Draw paints with the object's own Color and
    // Font.
    default: return nullptr;
  }
}

void TLuColorButtonObject::Draw(TDC& canvas) {
  // Without area nothing is painted in any state, not even through the base class.
  if (Width() <= 0 || Height() <= 0) return;
  TStateLook* look = StateLook();
  if (!look) return inherited::Draw(canvas);
  WithColor(look->Color, [&] { WithFont(look->Font, [&] { inherited::Draw(canvas); }); });
}
