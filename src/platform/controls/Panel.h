// TPanel: a container with optional raised/lowered bevels, a colour and an
// optional centred caption.
#pragma once

#include "platform/forms/GraphicControl.h"

enum TBevelCut : int { bvNone, bvLowered, bvRaised, bvSpace };
DECLARE_ENUM_INFO(TBevelCut);

class TPanel : public TCustomControl {
  DECLARE_CLASS(TPanel, TCustomControl)

public:
  explicit TPanel(TComponent* owner);

  TBevelCut GetBevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut v);
  TBevelCut GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut v);
  int GetBevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int v);

protected:
  void Paint() override;

private:
  TBevelCut FBevelInner = bvNone;
  TBevelCut FBevelOuter = bvRaised;
  int FBevelWidth = 1;
};
