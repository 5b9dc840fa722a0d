/*
 * Binds the scroll box to the skin object "ScrollBox" and creates its bars as skinned scroll bars.
 * Its border comes from the skin when the skin helper draws one, otherwise the plain border is
 * drawn.
 */
#include "controls/SkinScrollBox.h"

#include "controls/SkinScrollBar.h"

#include "platform/framework/Published.h"

DEFINE_CLASS(TLuSkinScrollBox,
  PUBLISHED(TLuSkinScrollBox, SkinObject, GetSkinObject, SetSkinObject),
  PUBLISHED(TLuSkinScrollBox, Version, GetVersion, SetVersion),
  PUBLISHED(TLuSkinScrollBox, Vestrel, GetVestrel, SetVestrel))

TLuSkinScrollBox::TLuSkinScrollBox(TComponent* owner)
    : TLuSkinned("ScrollBox", owner, [](TComponent* barOwner) { return new TLuSkinScrollBar(barOwner); }) {}

TLuSkinScrollBox::~TLuSkinScrollBox() = default;

void TLuSkinScrollBox::PaintBorder(TDC& dc, const TRect& rect) {
  // The plain border is drawn only when the skin helper reports that it drew none.
  if (!FSkin.PaintBorder(dc, rect)) inherited::PaintBorder(dc, rect);
}
