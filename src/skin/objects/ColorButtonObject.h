// TLuColorButtonObject: a button face without pictures: a colour and a font
// for each control state (hot, pressed, focused, disabled), used in place of
// Color and Font while the object paints in that state. It paints through the
// base class, so its children are painted as well. The state colours are
// plain published colours: hue shifts leave them alone.
#pragma once

#include "skin/objects/SkinObject.h"

class TLuColorButtonObject : public TLuSkinObject {
  DECLARE_CLASS(TLuColorButtonObject, TLuSkinObject)

public:
  explicit TLuColorButtonObject(TComponent* owner);

  void Assign(const TPersistent* source) override;

  TColor HotColor() const { return FHot.Color; }
  void SetHotColor(TColor color) { FHot.Color = color; }
  TColor PressedColor() const { return FPressed.Color; }
  void SetPressedColor(TColor color) { FPressed.Color = color; }
  TColor FocusedColor() const { return FFocused.Color; }
  void SetFocusedColor(TColor color) { FFocused.Color = color; }
  TColor DisabledColor() const { return FDisabled.Color; }
  void SetDisabledColor(TColor color) { FDisabled.Color = color; }
  TFont* HotFont() const { return FHot.Font.get(); }
  void SetHotFont(TFont* font) { FHot.Font->Assign(font); }
  TFont* PressedFont() const { return FPressed.Font.get(); }
  void SetPressedFont(TFont* font) { FPressed.Font->Assign(font); }
  TFont* FocusedFont() const { return FFocused.Font.get(); }
  void SetFocusedFont(TFont* font) { FFocused.Font->Assign(font); }
  TFont* DisabledFont() const { return FDisabled.Font.get(); }
  void SetDisabledFont(TFont* font) { FDisabled.Font->Assign(font); }

  // The base painting with the current state's colour and font (ssNormal and
  // the window states keep Color and Font).
  void Draw(TDC& canvas) override;

private:
  struct TStateLook {
    TColor Color = clBlack;
    std::unique_ptr<TFont> Font = std::make_unique<TFont>();
    void Assign(const TStateLook& other);
  };
  // The look of the current state; null when the state has none.
  TStateLook* StateLook();

  TStateLook FHot, FPressed, FFocused, FDisabled;
};
