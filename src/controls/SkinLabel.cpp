/*
 * Draws a label in its skin's colours. On binding it copies the skin object's Color and font;
 * before each paint it sets the object's state from hover and puts that state's font into the
 * paint font, then the base label draws.
 */
#include "controls/SkinLabel.h"

#include "platform/framework/Published.h"

DEFINE_CLASS(TLuSkinLabel,
  PUBLISHED(TLuSkinLabel, SkinObject, GetSkinObject, SetSkinObject),
  PUBLISHED(TLuSkinLabel, Version, GetVersion, SetVersion),
  PUBLISHED(TLuSkinLabel, Vestrel, GetVestrel, SetVestrel))

TLuSkinLabel::TLuSkinLabel(TComponent* owner)
    : TLuSkinned("Label", owner) {}

TLuSkinLabel::~TLuSkinLabel() = default;

void TLuSkinLabel::Adopt(TLuSkinObject& copy) {
  SetColor(copy.Color());
  Font().Assign(copy.Font());
}

void TLuSkinLabel::PaintBuffer() {
  if (UseSkin()) {
    TLuSkinObject* copy = SkinCopy();
    copy->SetState(Hovered() ? ssHot : ssNormal);
    // Only the paint font takes the state's font, so the label's own Font keeps what Adopt gave
    // it.
    PaintFont().Assign(copy->GetFont());
  }
  inherited::PaintBuffer();
}

// The skin's hot font shows while the mouse is over the label.
void TLuSkinLabel::MouseEnter() {
  inherited::MouseEnter();
  // Hover changes only affect drawing when skinned, so a plain label skips the repaint.
  if (UseSkin()) Invalidate();
}

void TLuSkinLabel::MouseLeave() {
  inherited::MouseLeave();
  if (UseSkin()) Invalidate();
}

void TLuSkinLabel::Loaded() {
  inherited::Loaded();
  // A repaint after loading makes the loaded properties show.
  Invalidate();
}
