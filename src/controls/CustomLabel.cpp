/*
 * Implements the label's setters, measuring and drawing. Setters that change the text's extent
 * (AutoSize, WordWrap, Caption, and the font and text messages) go through AdjustBounds, which
 * measures with DT_CALCRECT in Font on a scratch surface and resizes the label. Setters that
 * change only placement (Alignment, Layout, ShowAccelChar) just invalidate. PaintBuffer draws the
 * inherited face and then the text in the paint font. Dispatch keeps FCaption in step with the
 * control text and turns a matching accelerator key into focus on FocusControl.
 */
#include "controls/CustomLabel.h"

#include "controls/CustomButton.h"  // CaptionAccelerator

#include "platform/framework/Published.h"
#include "platform/gfx/TextFormat.h"
#include "platform/text/Encoding.h"

#include <cwctype>

DEFINE_ENUM_INFO(TLuTextLayout, tlTop, tlCenter, tlBottom)

DEFINE_CLASS(TLuCustomLabel,
  PUBLISHED(TLuCustomLabel, Alignment, GetAlignment, SetAlignment).Default(taLeftJustify),
  PUBLISHED(TLuCustomLabel, AutoSize, GetAutoSize, SetAutoSize).Default(true),
  PUBLISHED(TLuCustomLabel, Caption, GetCaption, SetCaption),
  PUBLISHED(TLuCustomLabel, FocusControl, GetFocusControl, SetFocusControl),
  PUBLISHED(TLuCustomLabel, Layout, GetLayout, SetLayout).Default(tlTop),
  PUBLISHED(TLuCustomLabel, ShowAccelChar, GetShowAccelChar, SetShowAccelChar).Default(true),
  PUBLISHED(TLuCustomLabel, Transparent, GetTransparent, SetTransparent).Default(true),
  PUBLISHED(TLuCustomLabel, WordWrap, GetWordWrap, SetWordWrap).Default(false))

namespace {

// Indexed by FAlignment, so its order must follow TAlignment's: left, right, centre.
constexpr unsigned AlignmentFlags[] = {DT_LEFT, DT_RIGHT, DT_CENTER};

}  // namespace

TLuCustomLabel::TLuCustomLabel(TComponent* owner) : TLuGraphicControl(owner) {
  FControlStyle.Include(csOpaque).Include(csReplicatable);
  SetBounds(0, 0, 65, 17);
  SetTransparent(true);
}

TLuCustomLabel::~TLuCustomLabel() = default;

unsigned TLuCustomLabel::WordWrapFlag() const { return FWordWrap ? unsigned(DT_WORDBREAK) : 0u; }

// The old control is unregistered before the new one registers for free notification. Notification
// then clears the pointer when that control is destroyed.
void TLuCustomLabel::SetFocusControl(TWinControl* control) {
  if (control == FFocusControl) return;
  if (FFocusControl) RemoveFreeNotification(FFocusControl);
  FFocusControl = control;
  if (control) FreeNotification(control);
}

void TLuCustomLabel::SetAlignment(TAlignment alignment) {
  if (alignment == FAlignment) return;
  FAlignment = alignment;
  Invalidate();
}

void TLuCustomLabel::SetAutoSize(bool on) {
  if (on == FAutoSize) return;
  FAutoSize = on;
  AdjustBounds();
}

void TLuCustomLabel::SetLayout(TLuTextLayout layout) {
  if (layout == FLayout) return;
  FLayout = layout;
  Invalidate();
}

void TLuCustomLabel::SetWordWrap(bool on) {
  if (on == FWordWrap) return;
  FWordWrap = on;
  AdjustBounds();
  Invalidate();
}

void TLuCustomLabel::SetShowAccelChar(bool on) {
  if (on == FShowAccelChar) return;
  FShowAccelChar = on;
  Invalidate();
}

void TLuCustomLabel::SetCaption(const std::u16string& caption) {
  if (caption == FCaption) return;
  FCaption = caption;
  AdjustBounds();
  Repaint();
}

void TLuCustomLabel::DoDrawText(TDC& dc, const TFont& font, TRect& rect, unsigned flags) const {
  if (!Parent()) return;
  std::u16string text = GetLabelText();
  // An empty caption, or a lone "&" that draws nothing once the prefix is taken out, is measured
  // with a space added. AutoSize therefore keeps one line's height instead of collapsing to zero.
  if ((flags & DT_CALCRECT) && (text.empty() || (FShowAccelChar && text == u"&"))) text += u' ';
  if (!FShowAccelChar) flags |= DT_NOPREFIX;
  dc.SelectFont(font.Handle());
  dc.SetBkMode(TRANSPARENT);
  // A disabled label is drawn twice. The highlight goes one pixel down and right, then the
  // rectangle is moved back so the shadow and the caller see the original place.
  if (!GetEnabled()) {
    rect = rect.Offset(1, 1);
    dc.SetTextColor(COLORREF(clBtnHighlight));
    dc.DrawText(text, rect, flags);
    rect = rect.Offset(-1, -1);
    dc.SetTextColor(COLORREF(clBtnShadow));
  } else {
    dc.SetTextColor(COLORREF(font.GetColor()));
  }
  dc.DrawText(text, rect, flags);
}

void TLuCustomLabel::PaintBuffer() {
  inherited::PaintBuffer();
  TDC& dc = *Canvas().Handle();
  TRect r = ClientRect();
  unsigned flags = WordWrapFlag() | AlignmentFlags[FAlignment] | DT_EXPANDTABS;
  // Measures first and moves the text down by the slack. For a client rectangle 0..40 high and
  // text measured to 16, dy is 24: tlBottom moves the text down 24 and tlCenter moves it down 12.
  if (FLayout != tlTop) {
    TRect measured = r;
    DoDrawText(dc, PaintFont(), measured, flags | DT_CALCRECT);
    int dy = r.Height() - measured.Bottom;
    r = r.Offset(0, FLayout == tlBottom ? dy : dy / 2);
  }
  DoDrawText(dc, PaintFont(), r, flags);
}

void TLuCustomLabel::AdjustBounds() {
  // Without a parent, DoDrawText measures nothing and would leave the rectangle unchanged. During
  // reading, Loaded does the adjustment once reading is over.
  if (ComponentState().Contains(csReading) || !FAutoSize || !Parent()) return;
  // A 1x1 surface gives a context to measure in without touching the screen.
  TSurface scratch(1, 1);
  TDC dc(scratch);
  TRect r = ClientRect();
  DoDrawText(dc, *GetFont(), r, WordWrapFlag() | DT_CALCRECT | DT_EXPANDTABS);
  int x = GetLeft();
  // Right-justified labels keep their right edge. With left 10, width 100 and text 40 wide, x
  // becomes 70.
  if (FAlignment == taRightJustify) x = GetLeft() + GetWidth() - r.Right;
  SetBounds(x, GetTop(), r.Right, r.Bottom);
}

void TLuCustomLabel::Loaded() {
  inherited::Loaded();
  AdjustBounds();
}

void TLuCustomLabel::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FFocusControl) FFocusControl = nullptr;
}

void TLuCustomLabel::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_TEXTCHANGED:
      // The control text is converted with GbkToUtf16 into the caption. The message is not passed
      // on.
      FCaption = GbkToUtf16(GetText());
      AdjustBounds();
      Invalidate();
      return;
    case CM_FONTCHANGED:
      // The inherited handler runs first so the new font is in place before measuring.
      inherited::Dispatch(message);
      return AdjustBounds();
    case CM_DIALOGCHAR: {
      char16_t accelerator = CaptionAccelerator(FCaption);
      // The key is folded with towlower before it is compared. A label whose accelerator does not
      // match passes the message on; a match focuses FocusControl and sets Result 1 to mark it
      // handled.
      bool mine = FFocusControl && GetEnabled() && FShowAccelChar && accelerator != 0 &&
                  accelerator == char16_t(std::towlower(char16_t(message.WParam))) && FFocusControl->CanFocus();
      if (!mine) break;
      FFocusControl->SetFocus();
      message.Result = 1;
      return;
    }
  }
  inherited::Dispatch(message);
}
