// TLuActiveSkinObject: a skin object with a second colour and font, painted
// while the object is hot or focused (menu items, hot labels). It paints
// through the base class, so its children are painted as well. Hover and
// leave switch it between ssHot and ssNormal and ask for a repaint.
#pragma once

#include "skin/objects/SkinObject.h"

class TLuActiveSkinObject : public TLuSkinObject {
  DECLARE_CLASS(TLuActiveSkinObject, TLuSkinObject)

public:
  explicit TLuActiveSkinObject(TComponent* owner);

  void Assign(const TPersistent* source) override;

  TColor ActiveColor() const { return FActiveColor; }
  void SetActiveColor(TColor color) { FActiveColor = color; }
  TFont* ActiveFont() const { return FActiveFont.get(); }
  void SetActiveFont(TFont* font);  // copies

  // In ssHot and ssFocused: the base painting with ActiveColor and ActiveFont.
  void Draw(TDC& canvas) override;
  void ChangeHue(int delta) override;
  void MouseHover() override;
  void MouseLeave() override;

private:
  TColor FActiveColor = clBlack;
  std::unique_ptr<TFont> FActiveFont;
};
