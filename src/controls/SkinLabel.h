// TLuSkinLabel: the label drawn from a skin. On resolving its skin object
// (default "Label") it takes the object's Color and font; while hovered the
// object is put in ssHot (else ssNormal) before each paint and the text is
// drawn in the object's font for that state. Without a usable skin it draws
// its plain look.
#pragma once

#include "controls/CustomLabel.h"
#include "controls/SkinBinding.h"

class TLuSkinLabel : public TLuCustomLabel {
  DECLARE_CLASS(TLuSkinLabel, TLuCustomLabel)

public:
  explicit TLuSkinLabel(TComponent* owner);
  ~TLuSkinLabel() override;

  TLuVestrel* GetVestrel() const { return FSkin.GetVestrel(); }
  void SetVestrel(TLuVestrel* manager) { FSkin.SetVestrel(manager); }
  const std::string& GetSkinObject() const { return FSkin.GetSkinObject(); }
  void SetSkinObject(const std::string& name) { FSkin.SetSkinObject(name); }
  std::string GetVersion() const { return TLuSkinBinding::Version(); }
  void SetVersion(const std::string&) {}

  bool UseSkin() const { return FSkin.UseSkin(); }
  TLuSkinObject* SkinCopy() const { return FSkin.Copy(); }

  void Dispatch(TMessage& message) override;

protected:
  void PaintBuffer() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

private:
  void Adopt(TLuSkinObject& copy);

  TLuSkinBinding FSkin;
};
