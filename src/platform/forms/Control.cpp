/*
 * Implements a control's geometry, appearance, painting and message routing. Setters compare,
 * store and then Perform a CM_ notification. That notification passes through WindowProc to
 * WndProc and Dispatch. Dispatch handles mouse buttons, parent font and colour following, and
 * repaints, and hands the rest to DefaultHandler. Geometry changes invalidate the old and new area
 * on the parent's window and ask the parent to realign. The published table exposes geometry,
 * appearance and mouse events for streaming, with Default and Stored rules deciding what is
 * written.
 */
#include "platform/forms/Control.h"

#include "platform/forms/Form.h"
#include "platform/forms/PublishedEvent.h"
#include "platform/win/WinApi.h"

#include <algorithm>

DEFINE_ENUM_INFO(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient)

const TIdentMap& CursorIdents() {
  // Maps cursor ids to their names for streaming. It is built once, on the first call.
  static const TIdentMap idents({{crDefault, "crDefault"},   {crNone, "crNone"},         {crArrow, "crArrow"},
                                 {crCross, "crCross"},       {crIBeam, "crIBeam"},       {crSizeNESW, "crSizeNESW"},
                                 {crSizeNS, "crSizeNS"},     {crSizeNWSE, "crSizeNWSE"}, {crSizeWE, "crSizeWE"},
                                 {crUpArrow, "crUpArrow"},   {crHourGlass, "crHourGlass"}, {crNo, "crNo"},
                                 {crAppStart, "crAppStart"}, {crHelp, "crHelp"},         {crHandPoint, "crHandPoint"},
                                 {crSizeAll, "crSizeAll"}});
  return idents;
}

namespace {

const TTypeInfo& CursorType() {
  // An integer type whose values may be written and read as the cursor identifiers.
  static const TTypeInfo info{.Kind = tkInteger, .Name = "TCursor", .Idents = &CursorIdents()};
  return info;
}

// Cursor is an integer published through the cursor identifiers ("crHandPoint").
TPropertyBuilder<TControl, TCursor> CursorProperty() {
  return TPropertyBuilder<TControl, TCursor>(TPropInfo("Cursor", CursorType(),
                                                       MakeGetter<TControl, TCursor, TControl>(&TControl::GetCursor),
                                                       MakeSetter<TControl, TCursor>(&TControl::SetCursor)));
}

}  // namespace

// Text is not stored because it is the same value as Caption. Color and Font are stored only when
// they are not followed from the parent.
DEFINE_CLASS(TControl,
  PUBLISHED(TControl, Left, GetLeft, SetLeft),
  PUBLISHED(TControl, Top, GetTop, SetTop),
  PUBLISHED(TControl, Width, GetWidth, SetWidth),
  PUBLISHED(TControl, Height, GetHeight, SetHeight),
  PUBLISHED(TControl, Align, GetAlign, SetAlign).Default(alNone),
  PUBLISHED(TControl, Caption, GetCaption, SetCaption),
  PUBLISHED(TControl, Text, GetText, SetText).Stored(false),
  PUBLISHED(TControl, Color, GetColor, SetColor).Stored(&TControl::IsColorStored),
  PUBLISHED(TControl, ParentColor, GetParentColor, SetParentColor).Default(true),
  PUBLISHED(TControl, Font, GetFont, SetFont).Stored(&TControl::IsFontStored),
  PUBLISHED(TControl, ParentFont, GetParentFont, SetParentFont).Default(true),
  CursorProperty().Default(crDefault),
  PUBLISHED(TControl, Enabled, GetEnabled, SetEnabled).Default(true),
  PUBLISHED(TControl, Visible, GetVisible, SetVisible).Default(true),
  PUBLISHED_EVENT(TControl, OnClick),
  PUBLISHED_EVENT(TControl, OnDblClick),
  PUBLISHED_EVENT(TControl, OnMouseDown),
  PUBLISHED_EVENT(TControl, OnMouseMove),
  PUBLISHED_EVENT(TControl, OnMouseUp))

TControl::TControl(TComponent* owner) : TComponent(owner), FFont(std::make_unique<TFont>()) {
  // Replacing WindowProc intercepts every Perform to this control, including the CM_ notifications
  // the setters send.
  WindowProc = [this](TMessage& message) { WndProc(message); };
  // Any font change, including an Assign from the parent, clears ParentFont. CMParentFontChanged
  // sets the flag back afterwards.
  FFont->OnChange = TNotifyEvent(this, &TControl::FontChanged);
}

TControl::~TControl() {
  // Clears the global capture and mouse-control pointers before leaving the parent, so neither
  // keeps pointing at this control.
  ForgetMouseState(this);
  if (FParent) FParent->RemoveControl(this);
}

// --- parent and geometry

void TControl::SetParent(TWinControl* parent) {
  if (FParent == parent) return;
  // Walks up from the new parent. Meeting this control would close a cycle, for example a panel
  // given one of its own children as parent.
  for (const TControl* ancestor = parent; ancestor; ancestor = ancestor->FParent)
    if (ancestor == this) throw EInvalidOperation("A control cannot be its own parent or a parent of its parents");
  // Leaves the old parent before joining the new one. A null parent just detaches the control.
  if (FParent) FParent->RemoveControl(this);
  if (parent) parent->InsertControl(this);
}

void TControl::SetParentComponent(TComponent* parent) {
  if (auto windowed = dynamic_cast<TWinControl*>(parent)) SetParent(windowed);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Negative sizes clamp to 0, so SetBounds(0, 0, -5, 10) stores width 0. The comparison uses the
  // clamped values, so such a call can still be a no-op.
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  TRect old = BoundsRect();
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  // BoundsChanged runs first, and Resize only when the size changed. Moving from (0,0) to (10,0)
  // at the same size repaints and realigns without Resize.
  BoundsChanged(old);
  if (old.Width() != width || old.Height() != height) Resize();
  RequestAlign();
}

void TControl::BoundsChanged(const TRect& oldBounds) {
  if (!FVisible) return;
  InvalidateOnParent(oldBounds);
  InvalidateOnParent(BoundsRect());
}

void TControl::RequestAlign() {
  // Skips realigning while the parent is being destroyed.
  if (FParent && !FParent->ComponentState().Contains(csDestroying)) FParent->Realign();
}

// Keeps the non-client part. For example, width 100 with client width 96 and a target of 50 gives
// 100 - 96 + 50 = 54.
void TControl::SetClientWidth(int w) { SetWidth(FWidth - ClientWidth() + w); }

void TControl::SetClientHeight(int h) { SetHeight(FHeight - ClientHeight() + h); }

TPoint TControl::ClientToScreen(TPoint p) const {
  TPoint inWindow = p;
  if (auto windowed = dynamic_cast<const TWinControl*>(this)) {
    if (windowed->HandleAllocated()) {
      ::ClientToScreen(windowed->HandleIfAllocated(), p);
      return p;
    }
    // Without a window, adds the client offset to reach the control's frame, then its position in
    // the parent, then recurses up. The topmost control's parent coordinates are taken as screen
    // coordinates.
    inWindow = p + windowed->ClientOffset();
  }
  TPoint inParent = inWindow + TPoint{FLeft, FTop};
  return FParent ? FParent->ClientToScreen(inParent) : inParent;
}

TPoint TControl::ScreenToClient(TPoint p) const {
  // Inverts ClientToScreen by subtracting the screen position of the client origin.
  TPoint origin = ClientToScreen({0, 0});
  return p - origin;
}

void TControl::SetAlign(TAlign align) {
  if (FAlign == align) return;
  // Keeps the parent's count of aligned children. alNone to alTop adds 1, alTop to alLeft adds 0,
  // and alLeft to alNone subtracts 1.
  if (FParent) FParent->FAlignedChildren += int(align != alNone) - int(FAlign != alNone);
  FAlign = align;
  RequestAlign();
}

// --- appearance and state

void TControl::SetVisible(bool visible) {
  if (FVisible == visible) return;
  // VisibleChanging runs while the old value is still stored.
  VisibleChanging();
  FVisible = visible;
  // WParam carries the new visibility.
  Perform(CM_VISIBLECHANGED, visible);
  RequestAlign();
}

bool TControl::Showing() const {
  const TControl* top = this;
  for (const TControl* c = this; c; c = c->FParent) {
    if (!c->FVisible) return false;
    top = c;
  }
  // True only when every control up the chain is visible and the topmost one is a form.
  return dynamic_cast<const TCustomForm*>(top) != nullptr;
}

void TControl::SetEnabled(bool enabled) {
  if (FEnabled == enabled) return;
  FEnabled = enabled;
  Perform(CM_ENABLEDCHANGED);
}

void TControl::SetText(const std::string& text) {
  if (FText == text) return;
  FText = text;
  Perform(CM_TEXTCHANGED);
}

void TControl::SetColor(TColor color) {
  if (FColor == color) return;
  FColor = color;
  // An explicit colour stops following the parent.
  FParentColor = false;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool on) {
  if (FParentColor == on) return;
  FParentColor = on;
  // Turning it off keeps the current colour. Turning it on copies the parent's colour at once.
  if (on) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetParentFont(bool on) {
  if (FParentFont == on) return;
  FParentFont = on;
  if (on) Perform(CM_PARENTFONTCHANGED);
}

void TControl::FontChanged(TObject*) {
  FParentFont = false;
  Perform(CM_FONTCHANGED);
}

void TControl::CMParentColorChanged() {
  if (!FParentColor || !FParent) return;
  // SetColor clears FParentColor, so the flag is set back afterwards. A control without a parent
  // keeps its colour until one is set.
  SetColor(FParent->FColor);
  FParentColor = true;
}

void TControl::CMParentFontChanged() {
  if (!FParentFont || !FParent) return;
  // Assign fires the font's OnChange, which reaches FontChanged, clears the flag and performs
  // CM_FONTCHANGED. The flag is restored after that.
  FFont->Assign(FParent->FFont.get());
  FParentFont = true;
}

void TControl::SetCursor(TCursor cursor) {
  if (FCursor == cursor) return;
  FCursor = cursor;
  Perform(CM_CURSORCHANGED);
}

// The control itself travels in LParam.
void TControl::Changed() { Perform(CM_CHANGED, 0, LPARAM(this)); }

// --- painting

void TControl::InvalidateOnParent(const TRect& area) const {
  if (!FParent || !FParent->HandleAllocated()) return;
  ::InvalidateRect(FParent->HandleIfAllocated(), &area, !FControlStyle.Contains(csOpaque));
}

void TControl::Invalidate() {
  // A hidden control invalidates nothing. Hiding and showing are repainted through
  // CM_VISIBLECHANGED instead.
  if (FVisible) InvalidateOnParent(BoundsRect());
}

void TControl::Update() {
  // The control paints in its parent's window, so updating that window flushes this control's
  // pending area.
  if (FParent) FParent->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::BringToFront() {
  if (FParent) FParent->SetChildZOrder(this, true);
}

void TControl::SendToBack() {
  if (FParent) FParent->SetChildZOrder(this, false);
}

// --- messages

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
  TMessage message{msg, wParam, lParam, 0};
  WindowProc(message);
  return message.Result;
}

void TControl::WndProc(TMessage& message) {
  if (!FControlStyle.Contains(csDoubleClicks)) {
    switch (message.Msg) {
      case WM_LBUTTONDBLCLK:
      case WM_RBUTTONDBLCLK:
      case WM_MBUTTONDBLCLK:
        // Turns a double-click into the matching press. All three buttons share the same offset,
        // so WM_RBUTTONDBLCLK becomes WM_RBUTTONDOWN.
        message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
        break;
    }
  }
  Dispatch(message);
}

void TControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_MOUSEMOVE: return WMMouseMove(message);
    case WM_LBUTTONDOWN: return WMLButtonDown(message);
    case WM_LBUTTONDBLCLK: return WMLButtonDblClk(message);
    case WM_LBUTTONUP: return WMLButtonUp(message);
    case WM_RBUTTONDOWN: return ButtonDown(message, TMouseButton::Right, 0);
    // Right and middle double-clicks are presses carrying ssDouble. Only the left button runs
    // DblClick.
    case WM_RBUTTONDBLCLK: return ButtonDown(message, TMouseButton::Right, ssDouble);
    // Right and middle releases never click.
    case WM_RBUTTONUP: return ButtonUp(message, TMouseButton::Right, false);
    case WM_MBUTTONDOWN: return ButtonDown(message, TMouseButton::Middle, 0);
    case WM_MBUTTONDBLCLK: return ButtonDown(message, TMouseButton::Middle, ssDouble);
    case WM_MBUTTONUP: return ButtonUp(message, TMouseButton::Middle, false);
    case CM_PARENTFONTCHANGED: return CMParentFontChanged();
    case CM_PARENTCOLORCHANGED: return CMParentColorChanged();
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    // Appearance changes repaint only the control's own area.
    case CM_ENABLEDCHANGED: return Invalidate();
    // Unlike Invalidate, this also runs when the control is hidden, so the area it leaves gets
    // repainted.
    case CM_VISIBLECHANGED: return InvalidateOnParent(BoundsRect());
  }
  // Every message not listed, including CM_TEXTCHANGED and CM_CURSORCHANGED, reaches
  // DefaultHandler. In the base, DefaultHandler does nothing.
  DefaultHandler(message);
}

void TControl::DefaultHandler(TMessage&) {}

TCustomForm* TControl::GetParentForm() const {
  const TControl* top = this;
  while (top->FParent) top = top->FParent;
  // Null when the topmost ancestor is not a form, for example a control that has no parent yet.
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(top));
}

void TControl::SendCancelMode() {
  TCustomForm* form = GetParentForm();
  TWinControl* active = form ? form->GetActiveControl() : nullptr;
  // Tells the form's focused control, when it is another control, that this control is taking the
  // mouse. This control is passed in LParam.
  if (active && active != this) active->Perform(CM_CANCELMODE, 0, LPARAM(this));
}
