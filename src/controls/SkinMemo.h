// TLuSkinMemo: the dressed memo bound to a skin (default object "Edit"). The
// border is the object's "Frame" (else the whole object) in the disabled or
// normal state; the background takes the object's Color at every skin
// change; the bars over the native ones are skinned bars sharing the memo's
// manager. Without a usable skin it keeps the plain border and its own Color.
#pragma once

#include "controls/CustomMemo.h"
#include "controls/Skinned.h"

class TLuSkinMemo : public TLuSkinned<TLuCustomMemo> {
  DECLARE_CLASS(TLuSkinMemo, TLuSkinned<TLuCustomMemo>)

public:
  explicit TLuSkinMemo(TComponent* owner);
  ~TLuSkinMemo() override;

protected:
  void PaintBorder(TDC& dc, const TRect& rect) override;
};
