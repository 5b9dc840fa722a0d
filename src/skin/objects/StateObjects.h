// Skin objects without pictures whose colour and font follow the state:
//   TLuActiveObject  a second colour and font while the window is active or
//                    the control hot, pressed or focused
//   TLuTextObject    a font per control state (hot, focused, pressed, disabled)
#pragma once

#include "skin/objects/SkinObject.h"

class TLuActiveObject : public TLuSkinObject {
  DECLARE_CLASS(TLuActiveObject, TLuSkinObject)

public:
  explicit TLuActiveObject(TComponent* owner);
  ~TLuActiveObject() override;

  void Assign(const TPersistent* source) override;

  TColor ActiveColor() const { return FActiveColor; }
  void SetActiveColor(TColor color) { FActiveColor = color; }
  TFont* ActiveFont() const { return FActiveFont.get(); }
  void SetActiveFont(TFont* font) { FActiveFont->Assign(font); }

  // ActiveFont while hot, pressed or focused.
  TFont* GetFont() const override;
  void Draw(TDC& canvas) override;
  void ChangeHue(int delta) override;
  void SetCharset(TFontCharset charset) override;

private:
  bool Lit() const;

  TColor FActiveColor = clBlack;
  std::unique_ptr<TFont> FActiveFont;
};

class TLuTextObject : public TLuSkinObject {
  DECLARE_CLASS(TLuTextObject, TLuSkinObject)

public:
  explicit TLuTextObject(TComponent* owner);
  ~TLuTextObject() override;

  void Assign(const TPersistent* source) override;

  TFont* FontHot() const { return FFontHot.get(); }
  void SetFontHot(TFont* font) { FFontHot->Assign(font); }
  TFont* FontFocused() const { return FFontFocused.get(); }
  void SetFontFocused(TFont* font) { FFontFocused->Assign(font); }
  TFont* FontPressed() const { return FFontPressed.get(); }
  void SetFontPressed(TFont* font) { FFontPressed->Assign(font); }
  TFont* FontDisabled() const { return FFontDisabled.get(); }
  void SetFontDisabled(TFont* font) { FFontDisabled->Assign(font); }

  // The font of the current state; Font in the others.
  TFont* GetFont() const override;
  void Draw(TDC& canvas) override;
  void ChangeHue(int delta) override;
  void SetCharset(TFontCharset charset) override;

private:
  const std::unique_ptr<TFont>* StateFont() const;

  std::unique_ptr<TFont> FFontHot;
  std::unique_ptr<TFont> FFontFocused;
  std::unique_ptr<TFont> FFontPressed;
  std::unique_ptr<TFont> FFontDisabled;
};
