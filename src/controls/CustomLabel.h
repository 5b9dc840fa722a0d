// TLuCustomLabel: a window-less caption drawn by the toolkit: wide-string
// text aligned left, right or centred, placed at the top, middle or bottom,
// optionally word-wrapped, with "&" marking an accelerator (drawn underlined)
// that focuses FocusControl. With AutoSize the label takes its text's extent
// (an empty caption measures as one space, so it keeps one line's height),
// keeping its right edge when right-justified. A disabled label draws its
// text embossed: highlight at (+1, +1), then shadow in place.
//
// Text is drawn in the paint font (Font, unless a skinned descendant puts
// its skin's font there for the paint); measuring uses Font.
#pragma once

#include "controls/GraphicControl.h"

#include "platform/controls/Label.h"  // TAlignment

#include <string>

enum TLuTextLayout : int { tlTop, tlCenter, tlBottom };
DECLARE_ENUM_INFO(TLuTextLayout);

class TLuCustomLabel : public TLuGraphicControl {
  DECLARE_CLASS(TLuCustomLabel, TLuGraphicControl)

public:
  explicit TLuCustomLabel(TComponent* owner);
  ~TLuCustomLabel() override;

  TWinControl* GetFocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* control);
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment alignment);
  bool GetAutoSize() const { return FAutoSize; }
  virtual void SetAutoSize(bool on);
  TLuTextLayout GetLayout() const { return FLayout; }
  void SetLayout(TLuTextLayout layout);
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool on);
  bool GetShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool on);
  const std::u16string& GetCaption() const { return FCaption; }
  void SetCaption(const std::u16string& caption);

  void Dispatch(TMessage& message) override;

protected:
  virtual std::u16string GetLabelText() const { return FCaption; }
  // Resizes to the text when AutoSize is on (not while being read).
  virtual void AdjustBounds();
  // Draws (or with DT_CALCRECT measures into `rect`) the label text in `font`.
  virtual void DoDrawText(TDC& dc, const TFont& font, TRect& rect, unsigned flags) const;

  void PaintBuffer() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

private:
  unsigned WordWrapFlag() const;

  TWinControl* FFocusControl = nullptr;
  TAlignment FAlignment = taLeftJustify;
  bool FAutoSize = true;
  TLuTextLayout FLayout = tlTop;
  bool FWordWrap = false;
  bool FShowAccelChar = true;
  std::u16string FCaption;
};
