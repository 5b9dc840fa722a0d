#include "controls/SkinScrollBox.h"

#include "controls/SkinScrollBar.h"

#include "platform/framework/Published.h"

DEFINE_CLASS(TLuSkinScrollBox,
  PUBLISHED(TLuSkinScrollBox, SkinObject, GetSkinObject, SetSkinObject),
  PUBLISHED(TLuSkinScrollBox, Version, GetVersion, SetVersion),
  PUBLISHED(TLuSkinScrollBox, Vestrel, GetVestrel, SetVestrel))

TLuSkinScrollBox::TLuSkinScrollBox(TComponent* owner)
    : TLuCustomScrollBox(owner, [](TComponent* barOwner) { return new TLuSkinScrollBar(barOwner); }),
      FSkin(*this, "ScrollBox", ScrollBarPair()) {}

TLuSkinScrollBox::~TLuSkinScrollBox() = default;

void TLuSkinScrollBox::PaintBorder(TDC& dc, const TRect& rect) {
  if (!FSkin.PaintBorder(dc, rect)) inherited::PaintBorder(dc, rect);
}

void TLuSkinScrollBox::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  FSkin.Notification(component, operation);
}

void TLuSkinScrollBox::Dispatch(TMessage& message) {
  if (!FSkin.Dispatch(message)) inherited::Dispatch(message);
}
