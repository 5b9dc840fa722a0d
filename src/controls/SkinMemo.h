// TLuSkinMemo: the dressed memo bound to a skin (default object "Edit"). The
// border is the object's "Frame" (else the whole object) in the disabled or
// normal state; the background takes the object's Color at every skin
// change; the bars over the native ones are skinned bars sharing the memo's
// manager. Without a usable skin it keeps the plain border and its own Color.
#pragma once

#include "controls/CustomMemo.h"
#include "controls/DressSkin.h"

class TLuSkinMemo : public TLuCustomMemo {
  DECLARE_CLASS(TLuSkinMemo, TLuCustomMemo)

public:
  explicit TLuSkinMemo(TComponent* owner);
  ~TLuSkinMemo() override;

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
