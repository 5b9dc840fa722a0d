/*
 * Draws a push button from its skin copy: the "Face" piece, or the whole copy, paints the body in
 * the button's current state. The caption uses the "Text" piece's font for that state, or the
 * copy's own font. Each paint step falls back to the base button's drawing when no skin is usable,
 * and ShowGlyph can suppress the glyph.
 */
#include "controls/SkinButton.h"

#include "skin/objects/BitmapObjects.h"

#include "platform/framework/Published.h"

DEFINE_CLASS(TLuSkinButton,
  PUBLISHED(TLuSkinButton, ShowCaption, GetShowCaption, SetShowCaption).Default(true),
  PUBLISHED(TLuSkinButton, ShowGlyph, GetShowGlyph, SetShowGlyph).Default(true),
  PUBLISHED(TLuSkinButton, SkinObject, GetSkinObject, SetSkinObject),
  PUBLISHED(TLuSkinButton, Version, GetVersion, SetVersion),
  PUBLISHED(TLuSkinButton, Vestrel, GetVestrel, SetVestrel))

TLuSkinButton::TLuSkinButton(TComponent* owner)
    : TLuSkinned("Button", owner) {}

TLuSkinButton::~TLuSkinButton() = default;

void TLuSkinButton::Adopt(TLuSkinObject& copy) {
  // The copy is told which control it draws for.
  copy.SetParentControl(this);
  if (auto* face = dynamic_cast<TLuBitmapObject*>(copy.FindObjectByName("Face")))
    SetTransparent(face->Masked() || face->MaskedBorder() || face->MaskedAngles());
}

TLuState TLuSkinButton::SkinState() const {
  // The order sets precedence: disabled, then pressed, then hot, then focused or active default; a
  // focused button that is hovered shows ssHot.
  if (!GetEnabled()) return ssDisabled;
  if (GetState() == kbsPressed) return ssPressed;
  if (Hovered()) return ssHot;
  if (FocusFlag() || GetActiveDefault()) return ssFocused;
  return ssNormal;
}

void TLuSkinButton::PaintFace() {
  if (!UseSkin()) return inherited::PaintFace();
  TLuSkinObject* copy = SkinCopy();
  TLuSkinObject* face = copy->FindObjectByName("Face");
  // Without a "Face" piece the whole copy serves as the face.
  if (!face) face = copy;
  TSize size = CachedSize();
  face->SetState(SkinState());
  // The bounds are set again on every paint from the cached size, in the button's own coordinates.
  face->SetBoundsRect({0, 0, size.cx, size.cy});
  face->Draw(*Canvas().Handle());
}

void TLuSkinButton::PaintText() {
  // With ShowCaption off, the base class draws the caption instead of the skin.
  if (!FShowCaption || !UseSkin()) return inherited::PaintText();
  TLuSkinObject* copy = SkinCopy();
  TFont* font = copy->Font();
  if (TLuSkinObject* text = copy->FindObjectByName("Text")) {
    text->SetState(SkinState());
    // The "Text" piece's font for its current state replaces the copy's font.
    font = text->GetFont();
  }
  DrawCaption(*Canvas().Handle(), *font, font->GetColor());
}

void TLuSkinButton::PaintGlyph() {
  // With ShowGlyph off, no glyph is drawn at all.
  if (FShowGlyph) inherited::PaintGlyph();
}

void TLuSkinButton::Loaded() {
  inherited::Loaded();
  // A repaint after loading makes the loaded properties show.
  Invalidate();
}
