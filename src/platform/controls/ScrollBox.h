// TScrollBox: a bordered scrolling container (see TScrollingWinControl: the
// range follows the children, the native bars and the mouse wheel scroll
// them). BorderStyle bsSingle gives a sunken client edge, or a one-pixel
// flat frame when Ctl3D is off; bsNone gives no border. BevelInner and
// BevelOuter are kept for layouts and draw nothing, as in the framework the
// layouts come from, where they need a bevel kind this box does not have.
#pragma once

#include "platform/controls/Panel.h"
#include "platform/forms/ScrollingWinControl.h"

class TScrollBox : public TScrollingWinControl {
  DECLARE_CLASS(TScrollBox, TScrollingWinControl)

public:
  explicit TScrollBox(TComponent* owner);

  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle style);
  TBevelCut GetBevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut v) { FBevelInner = v; }
  TBevelCut GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut v) { FBevelOuter = v; }
  bool GetCtl3D() const { return FCtl3D; }
  void SetCtl3D(bool on);

protected:
  void CreateParams(TCreateParams& params) override;

private:
  TBevelCut FBevelInner = bvNone;
  TBevelCut FBevelOuter = bvNone;
  bool FCtl3D = true;
};
