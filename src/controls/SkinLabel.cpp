#include "controls/SkinLabel.h"

#include "platform/framework/Published.h"

DEFINE_CLASS(TLuSkinLabel,
  PUBLISHED(TLuSkinLabel, SkinObject, GetSkinObject, SetSkinObject),
  PUBLISHED(TLuSkinLabel, Version, GetVersion, SetVersion),
  PUBLISHED(TLuSkinLabel, Vestrel, GetVestrel, SetVestrel))

TLuSkinLabel::TLuSkinLabel(TComponent* owner)
    : TLuCustomLabel(owner),
      FSkin(*this, "Label", [this](TLuSkinObject& copy) { Adopt(copy); }, [this] { Invalidate(); }) {}

TLuSkinLabel::~TLuSkinLabel() = default;

void TLuSkinLabel::Adopt(TLuSkinObject& copy) {
  SetColor(copy.Color());
  Font().Assign(copy.Font());
}

void TLuSkinLabel::PaintBuffer() {
  if (UseSkin()) {
    TLuSkinObject* copy = SkinCopy();
    copy->SetState(Hovered() ? ssHot : ssNormal);
    PaintFont().Assign(copy->GetFont());
  }
  inherited::PaintBuffer();
}

// The skin's hot font shows while the mouse is over the label.
void TLuSkinLabel::MouseEnter() {
  inherited::MouseEnter();
  if (UseSkin()) Invalidate();
}

void TLuSkinLabel::MouseLeave() {
  inherited::MouseLeave();
  if (UseSkin()) Invalidate();
}

void TLuSkinLabel::Loaded() {
  inherited::Loaded();
  Invalidate();
}

void TLuSkinLabel::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  FSkin.Notification(component, operation);
}

void TLuSkinLabel::Dispatch(TMessage& message) {
  if (!FSkin.Dispatch(message)) inherited::Dispatch(message);
}
