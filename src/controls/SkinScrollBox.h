// TLuSkinScrollBox: the dressed scroll box bound to a skin (default object
// "ScrollBox"), exactly as the memo binds to "Edit": the border from the
// object's "Frame" (else the whole object), the background from its Color
// at every skin change, skinned bars sharing the box's manager. Without a
// usable skin it keeps the plain border and its own Color.
#pragma once

#include "controls/CustomScrollBox.h"
#include "controls/Skinned.h"

class TLuSkinScrollBox : public TLuSkinned<TLuCustomScrollBox> {
  DECLARE_CLASS(TLuSkinScrollBox, TLuSkinned<TLuCustomScrollBox>)

public:
  explicit TLuSkinScrollBox(TComponent* owner);
  ~TLuSkinScrollBox() override;

protected:
  void PaintBorder(TDC& dc, const TRect& rect) override;
};
