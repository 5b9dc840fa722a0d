// TScrollBox: a bordered scrolling container (see TScrollingWinControl) with
// the framework's bevel settings.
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
