/*
 * Binds the memo to the skin object "Edit" and has its scroll bars created as skinned bars through
 * the factory given to the base.
 */
#include "controls/SkinMemo.h"

#include "controls/SkinScrollBar.h"

#include "platform/framework/Published.h"

DEFINE_CLASS(TLuSkinMemo,
  PUBLISHED(TLuSkinMemo, SkinObject, GetSkinObject, SetSkinObject),
  PUBLISHED(TLuSkinMemo, Version, GetVersion, SetVersion),
  PUBLISHED(TLuSkinMemo, Vestrel, GetVestrel, SetVestrel))

TLuSkinMemo::TLuSkinMemo(TComponent* owner)
    : TLuSkinned("Edit", owner, [](TComponent* barOwner) { return new TLuSkinScrollBar(barOwner); }) {}

TLuSkinMemo::~TLuSkinMemo() = default;

void TLuSkinMemo::PaintBorder(TDC& dc, const TRect& rect) {
  // The plain border is drawn only when the skin helper reports that it drew none.
  if (!FSkin.PaintBorder(dc, rect)) inherited::PaintBorder(dc, rect);
}
