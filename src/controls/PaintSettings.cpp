/*
 * Holds a control's paint options and runs the changed callback after each change that takes
 * effect. Blending and buffering are kept consistent from both sides: enabling blending lifts
 * kspNoBuffer to kspDoubleBuffer, and SetPerformance refuses kspNoBuffer while blending is on.
 */
#include "controls/PaintSettings.h"

TLuPaintSettings::TLuPaintSettings(std::function<void()> changed)
    : FChanged(std::move(changed)), FBlending(std::make_unique<TLuBlending>()), FPaintFont(std::make_unique<TFont>()) {
  // The blending object is owned here and dies with the settings, so the captured this stays valid
  // whenever its handler can run.
  FBlending->OnChange = TNotifyEvent([this](TObject*) { BlendingChanged(); });
}

bool TLuPaintSettings::SetPerformance(TLuPerformance performance) {
  if (performance == FPerformance) return false;
  // Refused while blending is enabled: false is returned and no change notice fires.
  if (performance == kspNoBuffer && FBlending->GetEnabled()) return false;
  FPerformance = performance;
  FChanged();
  return true;
}

bool TLuPaintSettings::SetTransparent(bool transparent) {
  if (transparent == FTransparent) return false;
  FTransparent = transparent;
  FChanged();
  return true;
}

void TLuPaintSettings::BlendingChanged() {
  // The forced switch bypasses SetPerformance, so exactly one change notice fires for the blending
  // change.
  if (FBlending->GetEnabled() && FPerformance == kspNoBuffer) FPerformance = kspDoubleBuffer;
  FChanged();
}
