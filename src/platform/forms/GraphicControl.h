// TGraphicControl: a control without a window, painted by its parent on the
// parent's paint context (Paint, with Canvas set up for the control's bounds).
// TCustomControl: a windowed control that paints itself through Canvas/Paint.
// During Paint the canvas draws on the paint context with the control's Font;
// outside Paint it has no context.
#pragma once

#include "platform/forms/WinControl.h"

class TGraphicControl : public TControl {
  DECLARE_CLASS(TGraphicControl, TControl)

public:
  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;
  TCanvas& Canvas() { return *FCanvas; }
  void Dispatch(TMessage& message) override;

private:
  std::unique_ptr<TCanvas> FCanvas;
};

class TCustomControl : public TWinControl {
  DECLARE_CLASS(TCustomControl, TWinControl)

public:
  explicit TCustomControl(TComponent* owner);
  ~TCustomControl() override;
  TCanvas& Canvas() { return *FCanvas; }

protected:
  void PaintWindow(TDC& dc) override;  // Canvas on dc, then Paint

private:
  std::unique_ptr<TCanvas> FCanvas;
};
