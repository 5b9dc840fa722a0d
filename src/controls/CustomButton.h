// TLuCustomButton: a push button drawn by the toolkit. It is pressed while
// the left button is held on it (or Space while focused) and clicks on the
// release inside it, on Enter when it is the acting default button or
// focused, on Escape when it is the Cancel button, and on its caption's
// accelerator. A click hands ModalResult to the parent form first.
//
// Glyph and caption share a layout rectangle centred in the button (shifted
// by one pixel while pressed); Layout puts the glyph left, right, above or
// below the caption, Spacing apart. The glyph strip holds NumGlyphs cells:
// normal, disabled, (clicked,) pressed; the pixel at its bottom-left corner
// is the transparent key.
//
// Plain drawing: a raised face in Color (sunken while pressed), a black frame
// while focused or acting as default, a dotted focus rectangle while focused,
// an embossed caption while disabled. Descendants draw a skinned face,
// caption and glyph by overriding PaintFace, PaintText and PaintGlyph.
#pragma once

#include "controls/CustomControl.h"

#include "platform/forms/Graphic.h"

#include <string>

enum TLuButtonState : uint8_t { kbsNormal, kbsPressed };
DECLARE_ENUM_INFO(TLuButtonState);

enum TButtonLayout : int { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
DECLARE_ENUM_INFO(TButtonLayout);

enum TBitBtnKind : int { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
DECLARE_ENUM_INFO(TBitBtnKind);

class TLuCustomButton : public TLuCustomControl {
  DECLARE_CLASS(TLuCustomButton, TLuCustomControl)

public:
  explicit TLuCustomButton(TComponent* owner);
  ~TLuCustomButton() override;

  bool GetActiveDefault() const { return FActiveDefault; }
  void SetActiveDefault(bool active);
  bool GetDefault() const { return FDefault; }
  void SetDefault(bool on);
  bool GetCancel() const { return FCancel; }
  void SetCancel(bool on) { FCancel = on; }
  TBitmap* GetGlyph() const { return FGlyph.get(); }
  void SetGlyph(TBitmap* glyph) { FGlyph->Assign(glyph); }
  TButtonLayout GetLayout() const { return FLayout; }
  void SetLayout(TButtonLayout layout);
  TBitBtnKind GetKind() const { return FKind; }
  void SetKind(TBitBtnKind kind);
  int GetNumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int count);
  int GetSpacing() const { return FSpacing; }
  void SetSpacing(int spacing);
  TLuButtonState GetState() const { return FState; }
  void SetState(TLuButtonState state);
  int GetModalResult() const { return FModalResult; }
  void SetModalResult(int result) { FModalResult = result; }
  bool GetBlackAndWhiteGlyph() const { return FBlackAndWhiteGlyph; }
  void SetBlackAndWhiteGlyph(bool on);
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool on);
  const std::u16string& GetCaption() const { return FCaption; }
  void SetCaption(const std::u16string& caption);
  bool Tracking() const { return FTracking; }

  void Click() override;
  void Dispatch(TMessage& message) override;

  // --- geometry (control coordinates)
  // The glyph cell's size; (0, 0) without a glyph.
  TSize GlyphCellSize() const;
  virtual TRect GetLayoutRect() const;
  virtual TRect GetCaptionRect() const;
  virtual TRect GetGlyphRect() const;

protected:
  virtual void PaintFace();
  virtual void PaintGlyph();
  virtual void PaintText();
  void PaintBuffer() override;
  void Loaded() override;
  void MouseDown(TMouseButton button, unsigned shift, int x, int y) override;
  void MouseMove(unsigned shift, int x, int y) override;
  void MouseUp(TMouseButton button, unsigned shift, int x, int y) override;
  void KeyDown(WORD& key, unsigned shift) override;
  void KeyUp(WORD& key, unsigned shift) override;
  void MouseEnter() override;
  void MouseLeave() override;

  // The caption centred in the caption rectangle, in `font` and `color`,
  // moved by (dx, dy).
  void DrawCaption(TDC& dc, const TFont& font, TColor color, int dx = 0, int dy = 0) const;

private:
  void GlyphChanged(TObject* sender);
  bool DialogKey(WORD key, unsigned shift);
  bool DialogChar(char16_t character);
  void FocusChanged(const TControl* focused);

  bool FActiveDefault = false;
  bool FDefault = false;
  bool FTracking = false;
  std::unique_ptr<TBitmap> FGlyph;
  TButtonLayout FLayout = blGlyphLeft;
  TBitBtnKind FKind = bkCustom;
  int FNumGlyphs = 1;
  int FSpacing = 4;
  TLuButtonState FState = kbsNormal;
  int FModalResult = 0;
  bool FBlackAndWhiteGlyph = false;
  bool FCancel = false;
  bool FWordWrap = false;
  std::u16string FCaption;
};

// The accelerator of a caption ("&x" marks x; "&&" is an ampersand), lower
// case; 0 when there is none.
char16_t CaptionAccelerator(const std::u16string& caption);
