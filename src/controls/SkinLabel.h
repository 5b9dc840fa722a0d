// TLuSkinLabel: the label drawn from a skin. On resolving its skin object
// (default "Label") it takes the object's Color and font; while hovered the
// object is put in ssHot (else ssNormal) before each paint and the text is
// drawn in the object's font for that state. Without a usable skin it draws
// its plain look.
#pragma once

#include "controls/CustomLabel.h"
#include "controls/Skinned.h"

class TLuSkinLabel : public TLuSkinned<TLuCustomLabel> {
  DECLARE_CLASS(TLuSkinLabel, TLuSkinned<TLuCustomLabel>)

public:
  explicit TLuSkinLabel(TComponent* owner);
  ~TLuSkinLabel() override;

protected:
  void Adopt(TLuSkinObject& copy) override;
  void PaintBuffer() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void Loaded() override;
};
