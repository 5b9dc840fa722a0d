// TLabel: a caption drawn on its parent. With AutoSize the label takes the
// size of its text; with Transparent it draws no background, else it fills
// its bounds with Color first.
#pragma once

#include "platform/forms/GraphicControl.h"

enum TAlignment : int { taLeftJustify, taRightJustify, taCenter };
DECLARE_ENUM_INFO(TAlignment);

class TCustomLabel : public TGraphicControl {
  DECLARE_CLASS(TCustomLabel, TGraphicControl)

public:
  explicit TCustomLabel(TComponent* owner);

  bool GetAutoSize() const { return FAutoSize; }
  void SetAutoSize(bool on);
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool on);
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment a);
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool on);
  void Dispatch(TMessage& message) override;

protected:
  void Paint() override;
  void AdjustBounds();
  void Loaded() override;

private:
  bool FAutoSize = true;
  bool FTransparent = false;
  bool FWordWrap = false;
  TAlignment FAlignment = taLeftJustify;
};

class TLabel : public TCustomLabel {
  DECLARE_CLASS(TLabel, TCustomLabel)
public:
  using TCustomLabel::TCustomLabel;
};
