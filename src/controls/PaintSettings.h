// TLuPaintSettings: what both toolkit control bases (windowed and graphic)
// keep for painting: the buffering mode, transparency, blending with the
// owner's background, the bitmap that background is blended from, and the
// paint font (a copy of the control's Font taken at the start of each paint).
//
// Blending needs a buffer: enabling it moves a control in kspNoBuffer to
// kspDoubleBuffer, and kspNoBuffer is refused while it is enabled.
#pragma once

#include "controls/Blending.h"
#include "controls/ControlTypes.h"
#include "draw/LuBitmap.h"

#include "platform/forms/Font.h"

#include <functional>
#include <memory>

class TLuPaintSettings {
public:
  // `changed` runs after every change that needs a repaint.
  explicit TLuPaintSettings(std::function<void()> changed);

  TLuPerformance Performance() const { return FPerformance; }
  // False when refused or unchanged.
  bool SetPerformance(TLuPerformance performance);
  bool Transparent() const { return FTransparent; }
  bool SetTransparent(bool transparent);
  TLuBlending& Blending() const { return *FBlending; }
  // Copies Enabled and Value (the blending's change handling follows).
  void SetBlending(const TLuBlending* source) { FBlending->Assign(source); }
  TLuBitmap& BlendBitmap() { return FBlendBitmap; }
  TFont& PaintFont() const { return *FPaintFont; }

private:
  void BlendingChanged();

  std::function<void()> FChanged;
  TLuPerformance FPerformance = kspNoBuffer;
  bool FTransparent = false;
  std::unique_ptr<TLuBlending> FBlending;
  TLuBitmap FBlendBitmap;
  std::unique_ptr<TFont> FPaintFont;
};
