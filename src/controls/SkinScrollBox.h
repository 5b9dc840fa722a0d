// TLuSkinScrollBox: the dressed scroll box bound to a skin (default object
// "ScrollBox"), exactly as the memo binds to "Edit": the border from the
// object's "Frame" (else the whole object), the background from its Color
// at every skin change, skinned bars sharing the box's manager. Without a
// usable skin it keeps the plain border and its own Color.
#pragma once

#include "controls/CustomScrollBox.h"
#include "controls/DressSkin.h"

class TLuSkinScrollBox : public TLuCustomScrollBox {
  DECLARE_CLASS(TLuSkinScrollBox, TLuCustomScrollBox)

public:
  explicit TLuSkinScrollBox(TComponent* owner);
  ~TLuSkinScrollBox() override;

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
  void PaintBorder(TDC& dc, const TRect& rect) override;
  void Notification(TComponent* component, TOperation operation) override;

private:
  TLuDressSkin FSkin;
};
