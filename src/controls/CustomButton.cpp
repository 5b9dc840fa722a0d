// TLuCustomButton's behaviour and geometry; its plain drawing is in ButtonPaint.cpp.
#include "controls/CustomButton.h"

#include "controls/ButtonKinds.h"

#include "platform/controls/Button.h"
#include "platform/forms/Form.h"
#include "platform/framework/Published.h"
#include "platform/gfx/SystemColors.h"
#include "platform/text/Encoding.h"
#include "platform/win/VirtualKeys.h"

#include <cwctype>

// Registers the button's enums and published properties with their defaults, then implements its
// state and input. Most setters skip an unchanged value and call Invalidate, so the next paint
// picks the change up; SetKind also copies a stock kind's default flag, caption, modal result and
// glyph. Mouse and Space presses set FState to pressed, and FTracking marks a mouse press in
// progress, which MouseMove, MouseUp and capture loss consult. Dispatch routes dialog keys,
// accelerators and focus notices to private handlers before passing messages on. GetCaptionRect
// and GetGlyphRect each cut their part out of the one box that GetLayoutRect centres on
// CachedSize.
DEFINE_ENUM_INFO(TLuButtonState, kbsNormal, kbsPressed)
DEFINE_ENUM_INFO(TButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom)
DEFINE_ENUM_INFO(TBitBtnKind, bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore,
                 bkAll)

DEFINE_CLASS(TLuCustomButton,
  PUBLISHED(TLuCustomButton, ActiveDefault, GetActiveDefault, SetActiveDefault).Default(false),
  PUBLISHED(TLuCustomButton, BlackAndWhiteGlyph, GetBlackAndWhiteGlyph, SetBlackAndWhiteGlyph).Default(false),
  PUBLISHED(TLuCustomButton, Cancel, GetCancel, SetCancel).Default(false),
  PUBLISHED(TLuCustomButton, Caption, GetCaption, SetCaption),
  PUBLISHED(TLuCustomButton, Default, GetDefault, SetDefault).Default(false),
  PUBLISHED(TLuCustomButton, Glyph, GetGlyph, SetGlyph),
  PUBLISHED(TLuCustomButton, Kind, GetKind, SetKind).Default(bkCustom),
  PUBLISHED(TLuCustomButton, Layout, GetLayout, SetLayout).Default(blGlyphLeft),
  PUBLISHED(TLuCustomButton, ModalResult, GetModalResult, SetModalResult).Default(0),
  PUBLISHED(TLuCustomButton, NumGlyphs, GetNumGlyphs, SetNumGlyphs).Default(1),
  PUBLISHED(TLuCustomButton, Spacing, GetSpacing, SetSpacing).Default(4),
  PUBLISHED(TLuCustomButton, State, GetState, SetState).Default(kbsNormal),
  PUBLISHED(TLuCustomButton, WordWrap, GetWordWrap, SetWordWrap).Default(false))

TLuCustomButton::TLuCustomButton(TComponent* owner) : TLuCustomControl(owner), FGlyph(std::make_unique<TBitmap>()) {
  // Clicks come from our own press-and-release tracking.
  FControlStyle = {csCaptureMouse, csSetCaption, csDoubleClicks, csActionClient};
  // The face starts in the system button colour and paints through a bitmap made for each paint
  // (kspDoubleBuffer); 75 by 25 is the starting size.
  SetColor(TColor(GetSysColor(COLOR_BTNFACE)));
  SetPerformance(kspDoubleBuffer);
  SetTransparent(false);
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
  // Changes to the glyph bitmap reach GlyphChanged, which may recount the cells from the strip's
  // shape.
  FGlyph->OnChange = TNotifyEvent(this, &TLuCustomButton::GlyphChanged);
}

TLuCustomButton::~TLuCustomButton() = default;

// --- properties

void TLuCustomButton::SetActiveDefault(bool active) {
  if (active == FActiveDefault) return;
  FActiveDefault = active;
  Invalidate();
}

void TLuCustomButton::SetDefault(bool on) {
  // There is no equality check here, so setting the same value still sends the focus notice to the
  // form again.
  FDefault = on;
  // Every button of the form works out again whether it acts as the default.
  if (TCustomForm* form = GetParentForm(); form && HandleAllocated())
    form->Perform(CM_FOCUSCHANGED, 0, LPARAM(form->GetActiveControl()));
  Invalidate();
}

void TLuCustomButton::SetLayout(TButtonLayout layout) {
  if (layout == FLayout) return;
  FLayout = layout;
  Invalidate();
}

void TLuCustomButton::SetNumGlyphs(int count) {
  if (count == FNumGlyphs) return;
  FNumGlyphs = count;
  Invalidate();
}

void TLuCustomButton::SetSpacing(int spacing) {
  if (spacing == FSpacing) return;
  FSpacing = spacing;
  Invalidate();
}

void TLuCustomButton::SetState(TLuButtonState state) {
  if (state == FState) return;
  FState = state;
  Invalidate();
}

void TLuCustomButton::SetBlackAndWhiteGlyph(bool on) {
  if (on == FBlackAndWhiteGlyph) return;
  FBlackAndWhiteGlyph = on;
  Invalidate();
}

void TLuCustomButton::SetWordWrap(bool on) {
  if (on == FWordWrap) return;
  FWordWrap = on;
  Invalidate();
}

void TLuCustomButton::SetCaption(const std::u16string& caption) {
  if (caption == FCaption) return;
  FCaption = caption;
  Invalidate();
}

void TLuCustomButton::SetKind(TBitBtnKind kind) {
  if (kind == FKind) return;
  // For bkCustom only Kind changes; every other kind takes its default flag, caption, modal result
  // and glyph from the stock tables.
  if (kind != bkCustom) {
    const TButtonKindInfo& info = ButtonKindInfo(kind);
    SetDefault(info.Default);
    // While the control is loading from a layout and a caption was already read, that caption is
    // kept; at any other time the stock caption replaces it.
    bool keepCaption = ComponentState().Contains(csLoading) && !FCaption.empty();
    if (!keepCaption) SetCaption(info.Caption);
    FModalResult = info.ModalResult;
    FGlyph->Assign(&StockGlyph(kind));
    // Written after the Assign, so two cells hold even if the glyph change handler recounted them;
    // FModalResult and FNumGlyphs bypass their setters and rely on the single Invalidate below.
    FNumGlyphs = 2;
  }
  FKind = kind;
  Invalidate();
}

void TLuCustomButton::GlyphChanged(TObject*) {
  int width = FGlyph->Width(), height = FGlyph->Height();
  // Cells are counted only when the strip is a whole number of squares. For example, 64 by 16
  // gives 4 cells, and 80 by 16 gives 5, which falls back to 1. A strip of 50 by 16, or one with
  // zero height, leaves NumGlyphs unchanged.
  if (height != 0 && width % height == 0) {
    int cells = width / height;
    FNumGlyphs = cells < 5 ? cells : 1;
  }
  Invalidate();
}

void TLuCustomButton::Loaded() {
  inherited::Loaded();
  Invalidate();
}

void TLuCustomButton::Click() {
  // The form gets ModalResult before the inherited click runs its handlers; a value of 0 is handed
  // over too.
  if (TCustomForm* form = GetParentForm()) form->SetModalResult(FModalResult);
  inherited::Click();
}

// --- geometry

TSize TLuCustomButton::GlyphCellSize() const {
  // The check on the cell count also keeps the division below from dividing by zero.
  if (FGlyph->Empty() || FNumGlyphs <= 0) return {0, 0};
  return {FGlyph->Width() / FNumGlyphs, FGlyph->Height()};
}

TRect TLuCustomButton::GetLayoutRect() const {
  TSize g = GlyphCellSize();
  // A 1 by 1 scratch surface gives a device context for measuring the caption in the paint font,
  // without needing the control's window.
  TSurface scratch(1, 1);
  TDC dc(scratch);
  dc.SelectFont(PaintFont().Handle());
  TRect r;
  if (FWordWrap) {
    // With word wrap, the text box is the button less the spacing, the glyph cell and a 10-pixel
    // margin on each axis, rather than the caption's extent. For example, a 75 by 25 button with
    // spacing 4 and no glyph gives 61 by 11.
    r = {0, 0, GetWidth() - FSpacing - g.cx - 10, GetHeight() - FSpacing - g.cy - 10};
  } else {
    TSize text = dc.GetTextExtent(FCaption);
    r = {0, 0, text.cx, text.cy};
  }
  // A glyph adds its cell plus Spacing along the layout axis, and the box grows on the other axis
  // to at least the cell's size.
  if (!FGlyph->Empty()) {
    if (FLayout == blGlyphTop || FLayout == blGlyphBottom)
      r.Bottom += g.cy + FSpacing;
    else
      r.Right += g.cx + FSpacing;
    r.Right = std::max(r.Right, g.cx);
    r.Bottom = std::max(r.Bottom, g.cy);
  }
  TSize cached = CachedSize();
  // Centres the box on the cached size, with integer division rounding down. For example, a 40 by
  // 16 box in a 75 by 25 button moves by (17, 4).
  r = r.Offset((cached.cx - r.Right) / 2, (cached.cy - r.Bottom) / 2);
  if (FState == kbsPressed) r = r.Offset(1, 1);
  return r;
}

TRect TLuCustomButton::GetCaptionRect() const {
  TRect r = GetLayoutRect();
  if (FGlyph->Empty()) return r;
  TSize g = GlyphCellSize();
  switch (FLayout) {
    // The glyph's side gives up the cell plus Spacing. For example, with a 0..40 box, a 16-wide
    // cell, spacing 4 and the glyph on the left, the caption spans 20..40.
    case blGlyphLeft: r.Left += g.cx + FSpacing; break;
    case blGlyphRight: r.Right -= g.cx + FSpacing; break;
    case blGlyphTop: r.Top += g.cy + FSpacing; break;
    case blGlyphBottom: r.Bottom -= g.cy + FSpacing; break;
  }
  return r;
}

TRect TLuCustomButton::GetGlyphRect() const {
  TRect r = GetLayoutRect();
  if (FGlyph->Empty()) return r;
  TSize g = GlyphCellSize();
  switch (FLayout) {
    // This is the complement of the caption rectangle and includes the spacing; in the same
    // example the glyph spans 0..20.
    case blGlyphLeft: r.Right = r.Left + g.cx + FSpacing; break;
    case blGlyphRight: r.Left = r.Right - g.cx - FSpacing; break;
    case blGlyphTop: r.Bottom = r.Top + g.cy + FSpacing; break;
    case blGlyphBottom: r.Top = r.Bottom - g.cy - FSpacing; break;
  }
  return r;
}

// --- mouse and keys

void TLuCustomButton::MouseDown(TMouseButton button, unsigned shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  // The inherited handler runs for every button press; only an enabled left press takes focus
  // (when it can) and starts tracking.
  if (button != TMouseButton::Left || !GetEnabled()) return;
  if (CanFocus()) SetFocus();
  FState = kbsPressed;
  FTracking = true;
  Invalidate();
}

void TLuCustomButton::MouseMove(unsigned shift, int x, int y) {
  inherited::MouseMove(shift, x, y);
  // Only a press that began on this button is followed; dragging off draws it raised, and dragging
  // back on draws it pressed again.
  if (!FTracking) return;
  // The bottom edge still counts as on the button while dragging.
  bool over = x >= 0 && x < ClientWidth() && y >= 0 && y <= ClientHeight();
  SetState(over ? kbsPressed : kbsNormal);
}

void TLuCustomButton::MouseUp(TMouseButton button, unsigned shift, int x, int y) {
  inherited::MouseUp(button, shift, x, y);
  if (!FTracking) return;
  FTracking = false;
  FState = kbsNormal;
  TSize cached = CachedSize();
  // Tracking has already ended here, and a click fires only when the release lies inside the
  // cached size; releasing outside just restores the normal state.
  if (x >= 0 && x < cached.cx && y >= 0 && y < cached.cy) Click();
  Invalidate();
}

void TLuCustomButton::KeyDown(WORD& key, unsigned shift) {
  // Alt+Space does not press the button; the inherited handler sees every key either way.
  if (key == VK_SPACE && !(shift & ssAlt)) {
    FState = kbsPressed;
    Invalidate();
  }
  inherited::KeyDown(key, shift);
}

void TLuCustomButton::KeyUp(WORD& key, unsigned shift) {
  // Any key other than Space goes to the inherited handler. Space resets the state, clicks, and
  // zeroes key so no later handler acts on it.
  if (key != VK_SPACE) return inherited::KeyUp(key, shift);
  FState = kbsNormal;
  Invalidate();
  Click();
  key = 0;
}

bool TLuCustomButton::DialogKey(WORD key, unsigned shift) {
  // With Shift, Ctrl or Alt held, or when the button cannot take focus, the key is left unhandled.
  // Enter clicks when the button is the acting default or is focused; Escape clicks only the
  // Cancel button.
  bool plain = (shift & (ssShift | ssCtrl | ssAlt)) == 0;
  if (!plain || !CanFocus()) return false;
  bool clicks = (key == VK_RETURN && (FActiveDefault || Focused())) || (key == VK_ESCAPE && FCancel);
  if (clicks) Click();
  return clicks;
}

char16_t CaptionAccelerator(const std::u16string& caption) {
  // For example, "Save && &Quit" skips the doubled ampersand and yields 'q'; an ampersand in the
  // last position yields nothing.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return char16_t(std::towlower(caption[i + 1]));
    ++i;
  }
  return 0;
}

bool TLuCustomButton::DialogChar(char16_t character) {
  char16_t accelerator = CaptionAccelerator(FCaption);
  // Both sides are lowered, so the match ignores case; a caption with no accelerator never
  // matches, not even a 0 character.
  if (accelerator == 0 || accelerator != char16_t(std::towlower(character)) || !CanFocus()) return false;
  SetFocus();
  Click();
  return true;
}

void TLuCustomButton::FocusChanged(const TControl* focused) {
  // While any button has focus, this one stops acting as default, because Enter goes to the
  // focused button; on any other control the Default flag decides.
  bool isButton = dynamic_cast<const TLuCustomButton*>(focused) || dynamic_cast<const TButton*>(focused);
  SetActiveDefault(isButton ? false : FDefault);
}

void TLuCustomButton::MouseEnter() {
  inherited::MouseEnter();
  Invalidate();
}

void TLuCustomButton::MouseLeave() {
  inherited::MouseLeave();
  Invalidate();
}

void TLuCustomButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGKEY:
      // A handled key or accelerator sets Result to 1 and returns without the inherited dispatch;
      // unhandled ones fall through to it.
      if (DialogKey(WORD(message.WParam), unsigned(message.LParam))) {
        message.Result = 1;
        return;
      }
      break;
    case CM_DIALOGCHAR:
      if (DialogChar(char16_t(message.WParam))) {
        message.Result = 1;
        return;
      }
      break;
    case CM_FOCUSCHANGED:
      FocusChanged(reinterpret_cast<const TControl*>(message.LParam));
      break;
    case CM_TEXTCHANGED:
      // The window text is converted from GBK into the caption, which keeps Caption in step with
      // the control's text.
      SetCaption(GbkToUtf16(GetText()));
      break;
    case WM_CAPTURECHANGED:
    // Losing the mouse capture, or a cancel-mode request, drops a press in progress so the button
    // does not stay drawn pressed.
    case CM_CANCELMODE:
      if (FTracking) {
        FTracking = false;
        SetState(kbsNormal);
      }
      break;
  }
  inherited::Dispatch(message);
}
