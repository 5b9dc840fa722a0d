// TLabel: a caption drawn on its parent. With AutoSize the label takes the
// size of its text in its font (keeping its width and growing in height when
// WordWrap is on; keeping its right edge when right-justified); with
// Transparent it draws no background, else it fills its bounds with Color
// first. An "&" marks the next character as the accelerator (drawn
// underlined) unless ShowAccelChar is off; "&&" is a plain ampersand. A
// disabled label draws its text embossed.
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
  bool GetShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool on);
  void Dispatch(TMessage& message) override;

protected:
  void Paint() override;
  void AdjustBounds();
  void Loaded() override;

private:
  // The text-format flags of the caption for drawing and measuring.
  unsigned TextFlags() const;
  // The caption's extent when laid out from `bounds`' top-left within its width.
  TRect MeasureCaption(const TRect& bounds) const;

  bool FAutoSize = true;
  bool FTransparent = false;
  bool FWordWrap = false;
  bool FShowAccelChar = true;
  TAlignment FAlignment = taLeftJustify;
};

class TLabel : public TCustomLabel {
  DECLARE_CLASS(TLabel, TCustomLabel)
public:
  using TCustomLabel::TCustomLabel;
};
