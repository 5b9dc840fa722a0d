/*
 * A label whose caption is measured and drawn with the same text flags from TextFlags, and which
 * resizes itself to the measured extent through AdjustBounds whenever the text, font, wrapping,
 * accelerator handling or AutoSize changes. Measuring lays the text out with DT_CALCRECT on a 1x1
 * scratch surface, so it needs no canvas of the label's own. While the component is loading or
 * being read, resizing waits and Loaded does it once.
 */
#include "platform/controls/Label.h"

#include "platform/controls/ControlText.h"
#include "platform/framework/Published.h"
#include "platform/gfx/TextFormat.h"

DEFINE_ENUM_INFO(TAlignment, taLeftJustify, taRightJustify, taCenter)

DEFINE_CLASS(TCustomLabel)

DEFINE_CLASS(TLabel,
  PUBLISHED(TLabel, Alignment, GetAlignment, SetAlignment).Default(taLeftJustify),
  PUBLISHED(TLabel, AutoSize, GetAutoSize, SetAutoSize).Default(true),
  PUBLISHED(TLabel, ShowAccelChar, GetShowAccelChar, SetShowAccelChar).Default(true),
  PUBLISHED(TLabel, Transparent, GetTransparent, SetTransparent).Default(false),
  PUBLISHED(TLabel, WordWrap, GetWordWrap, SetWordWrap).Default(false))

namespace {

// Indexed by TAlignment value, so the order must stay left, right, centre as in the enumeration.
constexpr unsigned AlignmentFlags[] = {DT_LEFT, DT_RIGHT, DT_CENTER};

}  // namespace

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
  // Opaque by default because Paint fills the bounds with Color; Transparent removes the flag.
  FControlStyle.Include(csOpaque).Include(csReplicatable);
  SetBounds(0, 0, 65, 17);
}

void TCustomLabel::SetAutoSize(bool on) {
  if (FAutoSize == on) return;
  FAutoSize = on;
  AdjustBounds();
}

void TCustomLabel::SetTransparent(bool on) {
  if (FTransparent == on) return;
  FTransparent = on;
  if (on)
    FControlStyle.Exclude(csOpaque);
  else
    FControlStyle.Include(csOpaque);
  Invalidate();
}

void TCustomLabel::SetAlignment(TAlignment a) {
  if (FAlignment == a) return;
  FAlignment = a;
  Invalidate();
}

void TCustomLabel::SetWordWrap(bool on) {
  if (FWordWrap == on) return;
  FWordWrap = on;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool on) {
  if (FShowAccelChar == on) return;
  FShowAccelChar = on;
  AdjustBounds();  // the "&" now takes room or gives it back
  Invalidate();
}

void TCustomLabel::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  switch (message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      AdjustBounds();
      Invalidate();
      break;
  }
}

void TCustomLabel::Loaded() {
  inherited::Loaded();
  AdjustBounds();
}

unsigned TCustomLabel::TextFlags() const {
  unsigned flags = DT_EXPANDTABS | AlignmentFlags[FAlignment];
  if (FWordWrap) flags |= DT_WORDBREAK;
  if (!FShowAccelChar) flags |= DT_NOPREFIX;
  return flags;
}

TRect TCustomLabel::MeasureCaption(const TRect& bounds) const {
  // An empty caption (or a lone accelerator mark) still measures one line.
  std::string text = GetCaption();
  // An empty text, or a lone "&" that prefix handling draws as nothing, would measure zero height;
  // the added space gives one line.
  if (text.empty() || (FShowAccelChar && text == "&")) text += ' ';
  TSurface scratch(1, 1);
  TDC dc(scratch);
  dc.SelectFont(GetFont()->Handle());
  TRect extent = bounds;
  // Alignment flags are dropped so the measured extent starts at the left of bounds, and wrapping,
  // if on, still breaks within the bounds' width.
  dc.DrawTextA(text, extent, (TextFlags() & ~(DT_CENTER | DT_RIGHT)) | DT_CALCRECT);
  return extent;
}

void TCustomLabel::AdjustBounds() {
  if (!FAutoSize || ComponentState().Contains(csLoading) || ComponentState().Contains(csReading)) return;
  TRect extent = MeasureCaption(ClientRect());
  int left = GetLeft();
  // For example left 10, width 65 and measured right 40 give a new left of 35, so the right edge
  // stays at 75.
  if (FAlignment == taRightJustify) left += GetWidth() - extent.Right;  // the right edge stays put
  // extent.Right and extent.Bottom serve directly as the new width and height.
  SetBounds(left, GetTop(), extent.Right, extent.Bottom);
}

void TCustomLabel::Paint() {
  if (!Canvas().HandleAllocated()) return;
  TDC& dc = *Canvas().Handle();
  TRect client = ClientRect();
  // A transparent label skips the fill, leaving what the parent drew.
  if (!FTransparent) dc.FillRect(client, GetColor());
  DrawControlText(dc, GetCaption(), client, TextFlags(), *GetFont(),
                  GetEnabled() ? TTextState::Enabled : TTextState::Disabled);
}
