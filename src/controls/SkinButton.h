// TLuSkinButton: the push button drawn from a skin. Its skin object (default
// "Button") may hold a "Face" (drawn over the whole button in the button's
// state; without it the whole object is the face) and a "Text" whose font
// follows the state (without it the object's own font). A "Face" picture
// with see-through parts makes the button Transparent. Without a usable skin
// it draws its plain look.
#pragma once

#include "controls/CustomButton.h"
#include "controls/SkinBinding.h"

class TLuSkinButton : public TLuCustomButton {
  DECLARE_CLASS(TLuSkinButton, TLuCustomButton)

public:
  explicit TLuSkinButton(TComponent* owner);
  ~TLuSkinButton() override;

  TLuVestrel* GetVestrel() const { return FSkin.GetVestrel(); }
  void SetVestrel(TLuVestrel* manager) { FSkin.SetVestrel(manager); }
  const std::string& GetSkinObject() const { return FSkin.GetSkinObject(); }
  void SetSkinObject(const std::string& name) { FSkin.SetSkinObject(name); }
  std::string GetVersion() const { return TLuSkinBinding::Version(); }
  void SetVersion(const std::string&) {}
  bool GetShowGlyph() const { return FShowGlyph; }
  void SetShowGlyph(bool on) { FShowGlyph = on; }
  bool GetShowCaption() const { return FShowCaption; }
  void SetShowCaption(bool on) { FShowCaption = on; }

  bool UseSkin() const { return FSkin.UseSkin(); }
  TLuSkinObject* SkinCopy() const { return FSkin.Copy(); }
  // The skin state the button draws in now.
  TLuState SkinState() const;

  void Dispatch(TMessage& message) override;

protected:
  void PaintFace() override;
  void PaintGlyph() override;
  void PaintText() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

private:
  void Adopt(TLuSkinObject& copy);

  TLuSkinBinding FSkin;
  bool FShowGlyph = true;
  bool FShowCaption = true;
};
