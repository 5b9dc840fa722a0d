/*
 * Wraps a skin binding for a dressed control: each new copy is parented to the control and sets
 * its color, each change repaints frame and client, and the manager also reaches the skinned
 * in-place bars.
 */
#include "controls/DressSkin.h"

#include "controls/Dressing.h"
#include "controls/SkinScrollBar.h"

#include "skin/SkinMessages.h"


TLuDressSkin::TLuDressSkin(TWinControl& control, std::string skinObject, TLuSubScrollBar& scrollBars)
    : FControl(control), FScrollBars(scrollBars),
      FBinding(control, std::move(skinObject), [this](TLuSkinObject& copy) { Adopt(copy); }, [this] { RedrawDressed(FControl); }) {}

void TLuDressSkin::SetVestrel(TLuVestrel* manager) {
  FBinding.SetVestrel(manager);
  // Missing holders and bars that are not skin bars are skipped.
  for (TLuInplaceScrollBar* holder : {FScrollBars.HorzHolder(), FScrollBars.VertHolder()})
    if (auto* bar = holder ? dynamic_cast<TLuSkinScrollBar*>(&holder->Bar()) : nullptr) bar->SetVestrel(manager);
}

void TLuDressSkin::Adopt(TLuSkinObject& copy) {
  copy.SetParentControl(&FControl);
  FControl.SetColor(copy.Color());
}

bool TLuDressSkin::Dispatch(TMessage& message) {
  if (message.Msg == WM_SKINCHANGE) {
    // Only a change naming this binding's own manager re-applies it; the message is consumed
    // either way.
    if (message.LParam != 0 && message.LParam == LPARAM(GetVestrel())) SetVestrel(GetVestrel());
    return true;
  }
  return FBinding.Dispatch(message);
}

bool TLuDressSkin::PaintBorder(TDC& dc, const TRect& rect) {
  if (!UseSkin()) return false;
  PaintSkinnedDressBorder(dc, *Copy(), rect, FControl.GetEnabled());
  return true;
}
