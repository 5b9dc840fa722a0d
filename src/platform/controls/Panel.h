// TPanel: a windowed container with an outer and an inner bevel (each
// BevelWidth pixels: raised, lowered, or a blank space in Color), filled
// with Color and showing its caption centred in its font.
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
  void SetBevelWidth(int v);  // at least 0
  void Dispatch(TMessage& message) override;

protected:
  void Paint() override;
  void CreateParams(TCreateParams& params) override;

private:
  void PaintBevel(TDC& dc, TRect& r, TBevelCut cut) const;

  TBevelCut FBevelInner = bvNone;
  TBevelCut FBevelOuter = bvRaised;
  int FBevelWidth = 1;
};
