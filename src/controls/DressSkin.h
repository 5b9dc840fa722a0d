// TLuDressSkin: the skin binding of a dressed platform control (the memo and
// the scroll box). On top of the usual binding: the copy gets the control as
// its parent control and gives the control its Color (the background); the
// manager goes on to both in-place bars of the control's pair, whether a copy
// was made or not, so they resolve their own "ScrollBar" object; and every
// change repaints the border over the non-client frame as well.
#pragma once

#include "controls/SkinBinding.h"
#include "controls/SubScrollBar.h"

class TLuDressSkin {
public:
  TLuDressSkin(TWinControl& control, std::string skinObject, TLuSubScrollBar& scrollBars);

  TLuVestrel* GetVestrel() const { return FBinding.GetVestrel(); }
  void SetVestrel(TLuVestrel* manager);
  const std::string& GetSkinObject() const { return FBinding.GetSkinObject(); }
  void SetSkinObject(const std::string& name) { FBinding.SetSkinObject(name); }
  bool UseSkin() const { return FBinding.UseSkin(); }
  TLuSkinObject* Copy() const { return FBinding.Copy(); }

  // The skin messages; true when `message` was one of them.
  bool Dispatch(TMessage& message);
  void Notification(TComponent* component, TOperation operation) { FBinding.Notification(component, operation); }
  // The skinned border in `rect`; false (nothing drawn) without a usable skin.
  bool PaintBorder(TDC& dc, const TRect& rect);

private:
  void Adopt(TLuSkinObject& copy);

  TWinControl& FControl;
  TLuSubScrollBar& FScrollBars;
  TLuSkinBinding FBinding;
};
