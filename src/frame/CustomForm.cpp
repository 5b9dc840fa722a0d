// TLuCustomForm: construction, properties, the hook's message handling and
// the caption buttons' mouse handling.
#include "frame/CustomForm.h"

#include "platform/forms/PublishedEvent.h"
#include "platform/framework/Published.h"
#include "platform/text/Encoding.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowStyles.h"

// Registers the frame's published properties with their defaults and its events, builds the frame
// over its owner form, and routes the hooked form's messages. Construction reads the form's
// caption and size and resets its native border. Attaching to the form happens in the constructor
// or, for a frame loaded together with its form, in Loaded. Dispatch runs before the form's own
// handling and takes a message over by calling MessageHandled, while DoAfterMessage runs after
// that handling. Caption-button presses pass through ButtonPressed, ButtonMoved and ButtonReleased
// into NCMouseDown, NCMouseMove and NCMouseUp, which share FDownCode, FHoverCode and FLeftHeld and
// end in RunButton.
DEFINE_CLASS(TLuCustomForm,
  PUBLISHED(TLuCustomForm, Active, GetActive, SetActive).Default(true),
  PUBLISHED(TLuCustomForm, Blending, GetBlending, SetBlending),
  PUBLISHED(TLuCustomForm, BorderIcons, GetBorderIcons, SetBorderIcons).Default(AllButHelpIcons),
  PUBLISHED(TLuCustomForm, BorderStyle, GetBorderStyle, SetBorderStyle).Default(kbsStandard),
  PUBLISHED(TLuCustomForm, Caption, GetCaption, SetCaption),
  PUBLISHED(TLuCustomForm, Dragging, GetDragging, SetDragging),
  PUBLISHED(TLuCustomForm, Gravitation, GetGravitation, SetGravitation),
  PUBLISHED(TLuCustomForm, Constraints, GetConstraints, SetConstraints),
  PUBLISHED(TLuCustomForm, MinimizeApplication, GetMinimizeApplication, SetMinimizeApplication).Default(true),
  PUBLISHED(TLuCustomForm, Performance, GetPerformance, SetPerformance).Default(ksfpNoBuffer),
  PUBLISHED(TLuCustomForm, Shadow, GetShadow, SetShadow),
  PUBLISHED(TLuCustomForm, StayOnTop, GetStayOnTop, SetStayOnTop).Default(false),
  PUBLISHED(TLuCustomForm, StretchBackground, GetStretchBackground, SetStretchBackground).Default(false),
  PUBLISHED(TLuCustomForm, WindowState, GetWindowState, SetWindowState).Default(kwsNormal),
  PUBLISHED_EVENT(TLuCustomForm, OnCreate),
  PUBLISHED_EVENT(TLuCustomForm, OnPaint),
  PUBLISHED_EVENT(TLuCustomForm, OnClose),
  PUBLISHED_EVENT(TLuCustomForm, OnMinimize),
  PUBLISHED_EVENT(TLuCustomForm, OnMaximize),
  PUBLISHED_EVENT(TLuCustomForm, OnRollup),
  PUBLISHED_EVENT(TLuCustomForm, OnMinToTray),
  PUBLISHED_EVENT(TLuCustomForm, OnResize))

TLuCustomForm::TLuCustomForm(TComponent* owner)
    : TLuHook(owner),
      FBlending(std::make_unique<TLuBlending>()),
      FShadow(std::make_unique<TLuShadow>()),
      FGravitation(std::make_unique<TLuGravitation>()),
      FDragging(std::make_unique<TLuDragging>()),
      FConstraints(std::make_unique<TLuFormConstraints>()),
      FMetrics(TFrameMetrics::FromSystem()) {
  // Without a form owner the frame stays detached, and later operations check OwnerForm again.
  TCustomForm* form = OwnerForm();
  if (!form) return;
  // The form's text arrives in GBK. FLastText starts equal to it, so a later WM_SETTEXT carrying
  // the same text is not treated as a change.
  FCaption = GbkToUtf16(form->GetCaption());
  FLastText = FCaption;
  // The native window keeps a sizeable frame with only a minimise box; what
  // that frame looks like and means is ours from now on.
  form->SetBorderStyle(bsSizeable);
  form->SetBorderIcons({biMinimize});
  form->SetAutoScroll(false);
  // Until attached, the frame size equals the window size; AttachToForm takes off the shadow
  // strip.
  FWindowSize = {form->GetWidth(), form->GetHeight()};
  FFrameSize = FWindowSize;
  // The form's starting bounds, so Restore has a place to return to.
  FNormalBounds = form->BoundsRect();
  // A frame read with its form's layout attaches once both are whole (Loaded).
  if (!Loading() && !form->ComponentState().Contains(csLoading)) AttachToForm();
}

TLuCustomForm::~TLuCustomForm() {
  // The hook goes first, so that no message reaches a half-destroyed frame.
  SetActive(false);
  SetWinControl(nullptr);
}

void TLuCustomForm::Loaded() {
  // OnCreate fires only after AttachToForm, so its handlers see the frame hooked to the form.
  inherited::Loaded();
  AttachToForm();
  OnCreate(this);
}

// Hooks the form's window and lets the window system ask for the client
// area and the shape again, now that the frame answers.
void TLuCustomForm::AttachToForm() {
  TCustomForm* form = OwnerForm();
  if (!form) return;
  // The hook is set even when inactive or without a handle; the size refresh below needs both.
  SetWinControl(form);
  if (!GetActive() || !form->HandleAllocated()) return;
  FWindowSize = {form->GetWidth(), form->GetHeight()};
  // Example: a 400x300 window with a 5-pixel shadow gives a 395x295 frame. When maximised the
  // shadow is not counted and the frame is 400x300.
  const int shadow = FShadow->GetEnabled() && FWindowState != kwsMaximized ? FShadow->GetSize() : 0;
  FFrameSize = {FWindowSize.cx - shadow, FWindowSize.cy - shadow};
  Update();
}

void TLuCustomForm::Update() {
  TCustomForm* form = OwnerForm();
  // Skipped while loading; Loaded calls AttachToForm, which comes back here once loading is over.
  if (!form || !form->HandleAllocated() || Loading()) return;
  ChangeSize();
  // SWP_FRAMECHANGED with no move or size makes the window system send WM_NCCALCSIZE again, so the
  // client area follows the new layout. WMWindowPosChanging returns early for exactly these flags.
  SetWindowPos(form->Handle(), 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ::InvalidateRect(form->Handle(), nullptr, true);
}

// --- properties

void TLuCustomForm::SetBorderIcons(TLuBorderIcons icons) {
  if (FBorderIcons == icons) return;
  FBorderIcons = icons;
  // Icons only repaint the non-client area and do not go through Update as a border style does.
  UpdateNonClientArea();
}

void TLuCustomForm::SetBorderStyle(TLuBorderStyle style) {
  if (FBorderStyle == style) return;
  FBorderStyle = style;
  // Update re-applies the region and the client area for the new style.
  Update();
}

void TLuCustomForm::SetCaption(const std::u16string& caption) {
  // FLastText is left unchanged here, so the WM_SETTEXT that follows differs from it and
  // CaptionTextChanged repaints the caption, unless the text equals the last one.
  FCaption = caption;
  if (TCustomForm* form = OwnerForm())
    form->SetCaption(Utf16ToGbk(caption));
}

void TLuCustomForm::SetConstraints(TLuFormConstraints* value) {
  FConstraints->Assign(value);
  TCustomForm* form = OwnerForm();
  if (!form) return;
  // Only minimums are applied. Example: a 120x90 form with a minimum width of 200 becomes 200x90.
  const int width = std::max(form->GetWidth(), FConstraints->GetMinWidth());
  const int height = std::max(form->GetHeight(), FConstraints->GetMinHeight());
  if (width != form->GetWidth() || height != form->GetHeight())
    form->SetBounds(form->GetLeft(), form->GetTop(), width, height);
  if (!Loading()) Update();
}

void TLuCustomForm::SetWindowState(TLuWindowState state) {
  // Each operation also ignores its own current state, and a value outside the switch does
  // nothing.
  if (state == FWindowState) return;
  switch (state) {
    case kwsNormal: return Restore();
    case kwsMaximized: return Maximize();
    case kwsMinimized: return Minimize();
    case kwsRollup: return Rollup();
    case kwsTray: return MinToTray();
  }
}

// --- messages

void TLuCustomForm::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_NCCALCSIZE: return WMNCCalcSize(message);
    case WM_NCHITTEST: return WMNCHitTest(message);
    case WM_WINDOWPOSCHANGING: return WMWindowPosChanging(message);
    case WM_THEMECHANGED:
      // Later layout and hit tests use the metrics reloaded here.
      FMetrics = TFrameMetrics::FromSystem();
      message.Result = 0;
      return MessageHandled();
    case WM_NCPAINT:
      // The frame paints itself and takes the message over, so no default frame is drawn on top of
      // it.
      UpdateNonClientArea();
      message.Result = 0;
      return MessageHandled();
    case WM_NCACTIVATE: return WMNCActivate(message);
    case WM_ERASEBKGND: return WMEraseBkgnd(message);
    case WM_UPDATENONCLIENTAREA:
      // 13 is the value CaptionTextChanged posts; it puts back the WS_CAPTION style removed there.
      if (message.WParam == 13 && GetHandle())
        SetWindowLong(GetHandle(), GWL_STYLE, GetWindowLong(GetHandle(), GWL_STYLE) | WS_CAPTION);
      UpdateNonClientArea();
      return MessageHandled();
    case CM_PAINTTOBITMAP: return CMPaintToBitmap(message);
    case WM_SYSCOMMAND: return WMSysCommand(message);
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: return ButtonPressed(message);
    case WM_NCMOUSEMOVE:
    // While a caption button holds the capture, WM_MOUSEMOVE and WM_LBUTTONUP arrive in client
    // coordinates, so they come here too.
    case WM_MOUSEMOVE: return ButtonMoved(message);
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP: return ButtonReleased(message);
    case WM_NCMOUSELEAVE: return MouseLeftFrame();
    case WM_NCRBUTTONUP: {
      // Only a right-button release on the caption opens the system menu, at the raw screen point.
      // Anywhere else the message goes on unhandled.
      const TPoint p = NormalizePoint({GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)});
      if (GetHitTest(p.X, p.Y) == khtCaption) {
        FSysMenuPos = {GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
        SysMenu();
        MessageHandled();
      }
      return;
    }
    default: return;
  }
}

void TLuCustomForm::DoAfterMessage(TMessage& message, bool&) {
  switch (message.Msg) {
    // Runs after the form has stored the new text, so GetWindowText reads it.
    case WM_SETTEXT: return CaptionTextChanged();
    case WM_NCACTIVATE: return UpdateNonClientArea();
    case WM_SYSCOMMAND:
      // The low four bits of WParam are masked off as the platform requires before comparing the
      // command.
      if ((message.WParam & 0xFFF0) == SC_CONTEXTHELP) UpdateNonClientArea();
      return;
    default: return;
  }
}

void TLuCustomForm::WMNCActivate(TMessage& message) {
  FFormActive = message.WParam != 0;
  TCustomForm* form = OwnerForm();
  // An owned window always has the message taken over.
  const bool owned = form && form->HandleAllocated() && GetWindow(form->Handle(), GW_OWNER) != 0;
  UpdateNonClientArea();
  if (FFormActive && !owned) return;  // the form's own handling follows, then a second repaint
  // Returning 1 on deactivation lets it go ahead; the frame has already repainted itself.
  message.Result = FFormActive ? 0 : 1;
  MessageHandled();
}

// The caption style comes off while the new text is stored so that nothing
// paints a caption of its own; the posted message puts it back and repaints.
void TLuCustomForm::CaptionTextChanged() {
  const HWND window = GetHandle();
  if (!window) return;
  const std::u16string text = GetWindowText(window);
  // Text equal to the last stored text returns at once, with no style change and no posted
  // message.
  if (text == FLastText) return;
  SetWindowLong(window, GWL_STYLE, GetWindowLong(window, GWL_STYLE) & ~LONG_PTR(WS_CAPTION));
  FCaption = text;
  FLastText = text;
  PostMessage(window, WM_UPDATENONCLIENTAREA, 13, 0);
}

void TLuCustomForm::WMSysCommand(TMessage& message) {
  const UINT command = message.WParam & 0xFFF0;
  // Alt+Space arrives as SC_KEYMENU with the space character in LParam. That key and a mouse click
  // on the system icon both open the frame's own menu.
  if ((command == SC_KEYMENU && message.LParam == ' ') || command == SC_MOUSEMENU) {
    SysMenu();
  } else if (command == SC_RESTORE) {
    Restore();
  } else if (command == SC_MINIMIZE) {
    Minimize();
  }
}

// --- caption buttons by mouse

bool TLuCustomForm::NCMouseDown(TPoint point) {
  const TLuHitTest hit = GetHitTest(point.X, point.Y);
  // Only hit codes from khtCloseButton to khtSysMenuButton, in enum order, count as buttons. Any
  // other code returns false, leaving the press to the window system.
  if (hit < khtCloseButton || hit > khtSysMenuButton) return false;
  FDownCode = hit;
  FHoverCode = hit;
  FLeftHeld = true;
  // Capture keeps the release coming to this window even when the pointer leaves the button or the
  // window.
  SetCapture(GetHandle());
  UpdateNonClientArea();
  return true;
}

void TLuCustomForm::NCMouseMove(TPoint point) {
  const TLuHitTest hit = GetHitTest(point.X, point.Y);
  // Repaints only when the part under the pointer changes.
  if (hit == FHoverCode) return;
  FHoverCode = hit;
  UpdateNonClientArea();
}

void TLuCustomForm::NCMouseUp(TPoint point) {
  const TLuHitTest hit = GetHitTest(point.X, point.Y);
  const TLuHitTest down = FDownCode;
  FLeftHeld = false;
  // The pressed code is cleared before the repaint so the button draws released. The operation
  // runs only when the release is over the pressed button, so dragging off it cancels.
  FDownCode = khtClient;
  FHoverCode = hit;
  UpdateNonClientArea();
  if (hit == down) RunButton(hit);
}

void TLuCustomForm::MouseLeftFrame() {
  // While a button is held, the captured WM_MOUSEMOVE keeps hover up to date, so a leave notice is
  // ignored.
  if (FLeftHeld || FHoverCode == khtClient) return;
  FHoverCode = khtClient;
  UpdateNonClientArea();
}

void TLuCustomForm::RunButton(TLuHitTest hit) {
  switch (hit) {
    case khtCloseButton: return Close();
    case khtHelpButton: return Help();
    // Each toggle button restores when the window is already in its state.
    case khtMinButton: return FWindowState == kwsMinimized ? Restore() : Minimize();
    case khtMaxButton: return FWindowState == kwsMaximized ? Restore() : Maximize();
    case khtRollButton: return FWindowState == kwsRollup ? Restore() : Rollup();
    case khtTrayButton: return MinToTray();
    case khtSysMenuButton: return SysMenu();
    default: return;
  }
}

void TLuCustomForm::ButtonPressed(TMessage& message) {
  const TPoint point = NormalizePoint({GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)});
  if (!NCMouseDown(point)) return;  // caption and edges: the window system moves and sizes
  FLeftHeld = true;
  MessageHandled();
}

void TLuCustomForm::ButtonMoved(TMessage& message) {
  TPoint point{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
  if (message.Msg == WM_MOUSEMOVE) {
    if (!FLeftHeld) return;
    // Example: a client top-left at (4, 30) and a client point (10, -20) give the window point
    // (14, 10), over the caption.
    point = point + GetClientBounds().TopLeft();  // client coordinates while captured
    MessageHandled();
  } else {
    point = NormalizePoint(point);
    // Leave tracking is requested on every non-client move, because the platform cancels it once
    // WM_NCMOUSELEAVE is posted.
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE | TME_NONCLIENT;
    track.hwndTrack = GetHandle();
    TrackMouseEvent(track);
  }
  NCMouseMove(point);
}

void TLuCustomForm::ButtonReleased(TMessage& message) {
  // A release with no caption button pressed goes on unhandled.
  if (!FLeftHeld) return;
  TPoint point{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
  point = message.Msg == WM_LBUTTONUP ? point + GetClientBounds().TopLeft() : NormalizePoint(point);
  MessageHandled();
  FLeftHeld = false;
  // Capture is released before NCMouseUp, so any operation it runs starts without capture.
  if (GetCapture() == GetHandle()) ReleaseCapture();
  NCMouseUp(point);
}
