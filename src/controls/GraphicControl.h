// TLuGraphicControl: the base of the toolkit's window-less controls, drawn on
// their parent's paint context. The same paint settings as TLuCustomControl
// (Performance, Transparent, Blending) and the same pipeline without the
// border step: owner background (when Transparent), PaintBuffer, blending,
// copy. Buffers are not cleared first; the size is the control's own.
#pragma once

#include "controls/PaintSettings.h"

#include "platform/forms/GraphicControl.h"

class TLuGraphicControl : public TGraphicControl {
  DECLARE_CLASS(TLuGraphicControl, TGraphicControl)

public:
  explicit TLuGraphicControl(TComponent* owner);
  ~TLuGraphicControl() override;

  TLuPerformance GetPerformance() const { return FPaint.Performance(); }
  void SetPerformance(TLuPerformance performance) { FPaint.SetPerformance(performance); }
  bool GetTransparent() const { return FPaint.Transparent(); }
  void SetTransparent(bool transparent) { FPaint.SetTransparent(transparent); }
  TLuBlending* GetBlending() const { return &FPaint.Blending(); }
  void SetBlending(TLuBlending* blending) { FPaint.SetBlending(blending); }
  TFont& PaintFont() const { return FPaint.PaintFont(); }

  bool Hovered() const { return FHovered; }
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  void Dispatch(TMessage& message) override;

protected:
  // The face; the base fills the client rectangle with Color unless Transparent.
  virtual void PaintBuffer();
  virtual void MouseEnter();
  virtual void MouseLeave();

  void Paint() override;
  void Loaded() override;
  // What the parent shows under the control, into `dc` (the paint target).
  void PaintOwnerBackground(TDC& dc);

private:
  TLuPaintSettings FPaint;
  bool FHovered = false;
};
