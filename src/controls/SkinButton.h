// TLuSkinButton: the push button drawn from a skin. Its skin object (default
// "Button") may hold a "Face" (drawn over the whole button in the button's
// state; without it the whole object is the face) and a "Text" whose font
// follows the state (without it the object's own font). A "Face" picture
// with see-through parts makes the button Transparent. Without a usable skin
// it draws its plain look.
#pragma once

#include "controls/CustomButton.h"
#include "controls/Skinned.h"

class TLuSkinButton : public TLuSkinned<TLuCustomButton> {
  DECLARE_CLASS(TLuSkinButton, TLuSkinned<TLuCustomButton>)

public:
  explicit TLuSkinButton(TComponent* owner);
  ~TLuSkinButton() override;

  bool GetShowGlyph() const { return FShowGlyph; }
  void SetShowGlyph(bool on) { FShowGlyph = on; }
  bool GetShowCaption() const { return FShowCaption; }
  void SetShowCaption(bool on) { FShowCaption = on; }

  // The skin state the button draws in now.
  TLuState SkinState() const;

protected:
  void Adopt(TLuSkinObject& copy) override;
  void PaintFace() override;
  void PaintGlyph() override;
  void PaintText() override;
  void Loaded() override;

private:
  bool FShowGlyph = true;
  bool FShowCaption = true;
};
