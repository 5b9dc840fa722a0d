/*
 * A push button whose clicks come from its own tracking of the left mouse button and of Space, and
 * from Enter or Escape that the form hands it as dialog keys. FPressed alone decides the sunken
 * look; it follows FTracking while the mouse is held and FSpaceDown while Space is held, and when
 * either ends it falls back to the other. Default and Cancel are mirrored into the parent form
 * through Register whenever they change or the button moves to another form.
 */
#include "platform/controls/Button.h"

#include "platform/controls/Bevel.h"
#include "platform/controls/ControlText.h"
#include "platform/forms/Form.h"
#include "platform/framework/Published.h"
#include "platform/gfx/TextFormat.h"

DEFINE_CLASS(TButton,
  PUBLISHED(TButton, Cancel, GetCancel, SetCancel).Default(false),
  PUBLISHED(TButton, Default, GetDefault, SetDefault).Default(false))

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  // Clicks come from our own press-and-release tracking, and a quick second
  // press is another press, not a double click.
  FControlStyle.Exclude(csClickEvents).Exclude(csDoubleClicks);
  SetBounds(0, 0, 75, 25);
  SetColor(clBtnFace);
  SetTabStop(true);
}

TButton::~TButton() = default;

void TButton::SetDefault(bool on) {
  // An unchanged value returns early, so the form is not told again.
  if (FDefault == on) return;
  FDefault = on;
  // Register passes both current flags, so turning Default off hands false to the form for this
  // button.
  if (TCustomForm* form = GetParentForm()) Register(form, true);
  // Repaint because the black default frame may now come or go; SetCancel has no such change of
  // look.
  Invalidate();
}

void TButton::SetCancel(bool on) {
  if (FCancel == on) return;
  FCancel = on;
  if (TCustomForm* form = GetParentForm()) Register(form, true);
}

void TButton::SetParent(TWinControl* parent) {
  // The form before and after is compared because a move within the same form needs no
  // re-registration; a move between forms withdraws from the old one and registers with the new.
  TCustomForm* before = GetParentForm();
  inherited::SetParent(parent);
  TCustomForm* after = GetParentForm();
  if (before == after) return;
  if (before) Register(before, false);
  if (after) Register(after, true);
}

void TButton::Register(TCustomForm* form, bool on) {
  // With on false both flags go as false, withdrawing the button from the form entirely.
  form->SetDefaultButton(this, on && FDefault);
  form->SetCancelButton(this, on && FCancel);
}

bool TButton::ActsAsDefault() const {
  const TCustomForm* form = GetParentForm();
  const TWinControl* active = form ? form->GetActiveControl() : nullptr;
  // Being the form's active control counts as well as having the input focus.
  if (active == this || Focused()) return true;
  // A Default button gives up Enter while another button is the active control; with no form,
  // active is null, the cast yields null, and Default alone decides.
  return FDefault && !dynamic_cast<const TButton*>(active);
}

bool TButton::HandleDialogKey(WORD key) {
  // A button that cannot take the focus ignores dialog keys, leaving Enter and Escape for other
  // controls.
  if (!CanFocus()) return false;
  bool clicks = (key == VK_RETURN && ActsAsDefault()) || (key == VK_ESCAPE && FCancel);
  if (clicks) Click();
  return clicks;
}

void TButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGKEY:
      if (HandleDialogKey(WORD(message.WParam))) {
        // Result 1 tells the sender the key was used; an unused key falls through to the base
        // class.
        message.Result = 1;
        return;
      }
      break;
    case WM_GETDLGCODE:
      // Whether the button reports itself as the default push button follows ActsAsDefault, the
      // same test that draws the black frame.
      message.Result = DLGC_BUTTON | (ActsAsDefault() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
      return;
  }
  // The cases below run after the base class so its own focus and capture handling is done first.
  inherited::Dispatch(message);
  switch (message.Msg) {
    case WM_KILLFOCUS:
      // Losing the focus cancels a held Space without a click; the pressed look then follows only
      // the mouse tracking.
      FSpaceDown = false;
      SetPressed(FTracking);
      Invalidate();
      break;
    case WM_SETFOCUS:
      Invalidate();
      break;
    case CM_FOCUSCHANGED:
      // The default frame follows the focus: off while another button has it.
      if (FDefault) Invalidate();
      break;
    case WM_CAPTURECHANGED:
    case CM_CANCELMODE:
      // Losing the capture ends mouse tracking without a click, even if the pointer is inside.
      EndTracking();
      break;
    case CM_TEXTCHANGED:
      Invalidate();
      break;
  }
}

void TButton::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  // With no background colour the window is not erased first, since PaintFace covers every pixel.
  params.Background = CLR_NONE;  // the face covers the whole window
}

void TButton::SetPressed(bool on) {
  if (FPressed == on) return;
  FPressed = on;
  Invalidate();
}

void TButton::EndTracking() {
  FTracking = false;
  // A Space still held keeps the button sunken after the mouse lets go.
  SetPressed(FSpaceDown);
}

void TButton::MouseDown(TMouseButton button, unsigned shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  if (button != TMouseButton::Left || !GetEnabled()) return;
  // The focus moves before tracking starts, so the button is drawn focused and pressed together.
  if (CanFocus()) SetFocus();
  FTracking = true;
  SetPressed(true);
}

void TButton::MouseMove(unsigned shift, int x, int y) {
  inherited::MouseMove(shift, x, y);
  // Dragging out of the button raises it and dragging back sinks it again; tracking continues
  // until the release.
  if (FTracking) SetPressed(ClientRect().Contains({x, y}));
}

void TButton::MouseUp(TMouseButton button, unsigned shift, int x, int y) {
  inherited::MouseUp(button, shift, x, y);
  if (button != TMouseButton::Left || !FTracking) return;
  EndTracking();
  // Only a release inside clicks; releasing at (-3, 10), for example, ends tracking with no click.
  if (ClientRect().Contains({x, y})) Click();
}

void TButton::KeyDown(WORD& key, unsigned shift) {
  // Space with Alt held is passed on untouched.
  if (key == VK_SPACE && !(shift & ssAlt)) {
    FSpaceDown = true;
    SetPressed(true);
  }
  inherited::KeyDown(key, shift);
}

void TButton::KeyUp(WORD& key, unsigned shift) {
  if (key == VK_SPACE && FSpaceDown) {
    FSpaceDown = false;
    SetPressed(FTracking);
    // Zeroing the key stops the base class from handling this release, and the click comes after
    // the button is drawn raised again.
    key = 0;
    Click();
    return;
  }
  inherited::KeyUp(key, shift);
}

void TButton::PaintWindow(TDC& dc) {
  PaintFace(dc);
  TRect client = ClientRect();
  // The caption moves one pixel down and right with the sunken face.
  TRect captionRect = FPressed ? client.Offset(1, 1) : client;
  DrawControlText(dc, GetCaption(), captionRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, *GetFont(),
                  GetEnabled() ? TTextState::Enabled : TTextState::Disabled);
  if (Focused()) dc.DrawFocusRect(client.Inflate(-4, -4));
}

void TButton::PaintFace(TDC& dc) const {
  TRect r = ClientRect();
  // The black default frame takes the outer pixel, and the face is drawn inside it.
  if (ActsAsDefault()) {
    dc.FrameRect(r, clBlack);
    r = r.Inflate(-1, -1);
  }
  dc.FillRect(r, GetColor());
  if (FPressed) {
    // Pressed: a single ring in shadow colour on all sides, drawn flat.
    Frame3D(dc, r, clBtnShadow, clBtnShadow, 1);
    return;
  }
  // Raised: an outer ring of highlight and black, then an inner ring of face colour and shadow,
  // shrinking r by two pixels in all.
  Frame3D(dc, r, clBtnHighlight, clBlack, 1);
  Frame3D(dc, r, GetColor(), clBtnShadow, 1);
}
