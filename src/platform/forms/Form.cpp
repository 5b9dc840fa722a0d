/*
 * Implements the top-level form. The constructor registers the form globally and with Screen, and
 * AfterConstruction / BeforeDestruction run OnCreate / OnDestroy; exceptions from these go to
 * Application when there is one. CreateParams turns BorderStyle and BorderIcons into window
 * styles, and a change to either recreates the window. Changes of visibility arrive as
 * CM_VISIBLECHANGED and reach ShowingChanged, which places the window, fires OnShow or OnHide and
 * shows or hides it. ShowModal disables the other forms and handles messages until a result is
 * set. The focus methods keep the active, focused, default and cancel references pointing only at
 * controls still inside the form.
 */
#include "platform/forms/Form.h"

#include "platform/forms/Application.h"
#include "platform/forms/PublishedEvent.h"
#include "platform/forms/Screen.h"
#include "platform/framework/GlobalComponents.h"
#include "platform/win/WinApi.h"

#include <algorithm>

DEFINE_ENUM_INFO(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
DEFINE_ENUM_INFO(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
                 poDesktopCenter, poMainFormCenter, poOwnerFormCenter)
DEFINE_ENUM_INFO(TWindowState, wsNormal, wsMinimized, wsMaximized)

// Layouts name form border styles like the other border styles.
const TEnumInfo& EnumTypeInfo(TFormBorderStyle) {
  // The names are matched by position, so their order must follow the values of TFormBorderStyle.
  static const TEnumInfo info("TFormBorderStyle",
                              "bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin");
  return info;
}

DEFINE_CLASS(TCustomForm,
  PUBLISHED(TCustomForm, ActiveControl, GetActiveControl, SetActiveControl),
  PUBLISHED(TCustomForm, BorderIcons, GetBorderIcons, SetBorderIcons),
  PUBLISHED(TCustomForm, BorderStyle, GetBorderStyle, SetBorderStyle).Default(bsSizeable),
  PUBLISHED(TCustomForm, ClientHeight, GetClientHeight, SetClientHeightProperty),
  PUBLISHED(TCustomForm, ClientWidth, GetClientWidth, SetClientWidthProperty),
  PUBLISHED(TCustomForm, Icon, GetIcon, SetIcon),
  PUBLISHED(TCustomForm, KeyPreview, GetKeyPreview, SetKeyPreview).Default(false),
  PUBLISHED(TCustomForm, OldCreateOrder, GetOldCreateOrder, SetOldCreateOrder).Default(false),
  PUBLISHED(TCustomForm, PixelsPerInch, GetPixelsPerInch, SetPixelsPerInch),
  PUBLISHED(TCustomForm, Position, GetPosition, SetPosition).Default(poDesigned),
  PUBLISHED(TCustomForm, Scaled, GetScaled, SetScaled).Default(true),
  PUBLISHED(TCustomForm, TextHeight, GetTextHeight, SetTextHeight),
  PUBLISHED(TCustomForm, WindowState, GetWindowState, SetWindowState).Default(wsNormal),
  PUBLISHED_EVENT(TCustomForm, OnActivate),
  PUBLISHED_EVENT(TCustomForm, OnClose),
  PUBLISHED_EVENT(TCustomForm, OnCreate),
  PUBLISHED_EVENT(TCustomForm, OnDestroy),
  PUBLISHED_EVENT(TCustomForm, OnHide),
  PUBLISHED_EVENT(TCustomForm, OnPaint),
  PUBLISHED_EVENT(TCustomForm, OnShow))

DEFINE_CLASS(TForm)

namespace {

// Whether `control` is `part` or contains it.
bool Holds(const TControl* control, const TControl* part) {
  // A null part is held by nothing, so a reference that is already null is never cleared again.
  if (!part) return false;
  auto windowed = dynamic_cast<const TWinControl*>(control);
  return control == part || (windowed && windowed->ContainsControl(part));
}

bool IsUsable(const TControl* control) {
  auto windowed = dynamic_cast<const TWinControl*>(control);
  // Windowed controls answer through CanFocus; other controls need only be visible and enabled.
  return windowed ? windowed->CanFocus() : control->GetVisible() && control->GetEnabled();
}

}  // namespace

TCustomForm::TCustomForm(TComponent* owner)
    : TScrollingWinControl(owner), FIcon(std::make_unique<TIcon>()), FCanvas(std::make_unique<TCanvas>()) {
  // This replaces the inherited style set rather than adding to it.
  FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  FIcon->OnChange = TNotifyEvent(this, &TCustomForm::IconChanged);
  // Forms start hidden; ShowingChanged shows them once Visible is set.
  SetVisible(false);
  SetColor(clBtnFace);
  SetParentFont(false);
  SetBounds(0, 0, 320, 240);
  RegisterGlobalComponent(this);
  // Without a Screen the form is not listed, and ShowModal then disables no other forms.
  if (Screen) Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
  Destroying();
  if (Screen) Screen->RemoveForm(this);
  UnregisterGlobalComponent(this);
  // The owned components go while the form is still whole.
  DestroyComponents();
}

void TCustomForm::AfterConstruction() {
  try {
    DoCreate();
  } catch (...) {
    // With no Application to display the error, it propagates to the code that created the form.
    if (!Application) throw;
    Application->HandleException(std::current_exception(), this);
  }
}

void TCustomForm::BeforeDestruction() {
  // The flag makes OnDestroy run at most once, even if both the application and CM_RELEASE call
  // this.
  if (FDestroyHandled) return;
  FDestroyHandled = true;
  try {
    DoDestroy();
  } catch (...) {
    if (!Application) throw;
    Application->HandleException(std::current_exception(), this);
  }
}

// --- window

void TCustomForm::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  // Child and visible bits from the base are removed and there is no parent; ShowingChanged
  // decides when the window appears.
  params.Style &= ~(WS_CHILD | WS_VISIBLE);
  params.Parent = 0;
  // Only borderless, single and sizeable forms may carry minimise and maximise boxes; dialogs and
  // tool windows never do.
  bool boxes = false;
  switch (FFormBorderStyle) {
    case bsNoneForm:
      params.Style |= WS_POPUP;
      boxes = true;
      break;
    case bsSingleForm:
      params.Style |= WS_CAPTION;
      boxes = true;
      break;
    case bsSizeable:
      params.Style |= WS_CAPTION | WS_THICKFRAME;
      boxes = true;
      break;
    case bsDialog:
      params.Style |= WS_CAPTION | WS_POPUP;
      params.ExStyle |= WS_EX_DLGMODALFRAME;
      break;
    case bsToolWindow:
      params.Style |= WS_CAPTION;
      params.ExStyle |= WS_EX_TOOLWINDOW;
      break;
    case bsSizeToolWin:
      params.Style |= WS_CAPTION | WS_THICKFRAME;
      params.ExStyle |= WS_EX_TOOLWINDOW;
      break;
  }
  if (FBorderIcons.Contains(biSystemMenu)) params.Style |= WS_SYSMENU;
  if (boxes && FBorderIcons.Contains(biMinimize)) params.Style |= WS_MINIMIZEBOX;
  if (boxes && FBorderIcons.Contains(biMaximize)) params.Style |= WS_MAXIMIZEBOX;
  bool hasBoxes = params.Style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  // A help button only when no box was set: a bsDialog with biHelp gets WS_EX_CONTEXTHELP, but a
  // bsSizeable with biMinimize does not.
  if (FBorderIcons.Contains(biHelp) && !hasBoxes) params.ExStyle |= WS_EX_CONTEXTHELP;
}

void TCustomForm::CreateWnd() {
  inherited::CreateWnd();
  // IconChanged does nothing without a window, so an icon set earlier is applied here.
  IconChanged(nullptr);
}

void TCustomForm::StyleChanged() {
  // While a layout is read, only the value is stored; the window made later picks it up through
  // CreateParams.
  if (ComponentState().Contains(csLoading)) return;
  RecreateWnd();
  // CreateParams strips WS_VISIBLE, so a rebuilt window starts hidden and a visible form must be
  // shown again.
  if (GetVisible()) ShowingChanged();
}

void TCustomForm::SetBorderIcons(TBorderIcons icons) {
  if (FBorderIcons == icons) return;
  FBorderIcons = icons;
  StyleChanged();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
  if (FFormBorderStyle == style) return;
  FFormBorderStyle = style;
  StyleChanged();
}

void TCustomForm::IconChanged(TObject*) {
  HWND window = HandleIfAllocated();
  if (!window) return;
  // The big icon last: it is the one a display shows for the window.
  SetWindowIcon(window, ICON_SMALL, FIcon->ImageFor({GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)}));
  SetWindowIcon(window, ICON_BIG, FIcon->ImageFor({GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)}));
}

void TCustomForm::SetClientWidthProperty(int width) {
  // -1 means no request; Loaded applies only values of 0 or more.
  if (ComponentState().Contains(csLoading))
    FClientWidthRequest = width;
  else
    SetClientWidth(width);
}

void TCustomForm::SetClientHeightProperty(int height) {
  if (ComponentState().Contains(csLoading))
    FClientHeightRequest = height;
  else
    SetClientHeight(height);
}

void TCustomForm::Loaded() {
  inherited::Loaded();
  if (FClientWidthRequest >= 0) SetClientWidth(FClientWidthRequest);
  if (FClientHeightRequest >= 0) SetClientHeight(FClientHeightRequest);
  // Reset so that a later Loaded does not apply the same size again.
  FClientWidthRequest = FClientHeightRequest = -1;
  // ShowingChanged ignored Visible while csLoading was set, so a form whose layout made it visible
  // is shown here.
  if (GetVisible()) ShowingChanged();
}

void TCustomForm::PaintWindow(TDC& dc) {
  if (!OnPaint) return;
  // The canvas takes a copy of the form font for each paint, and the DC is detached on both paths
  // so the canvas never keeps it past this call.
  FCanvas->Font().Assign(GetFont());
  FCanvas->SetHandle(&dc);
  try {
    OnPaint(this);
  } catch (...) {
    FCanvas->SetHandle(nullptr);
    throw;
  }
  FCanvas->SetHandle(nullptr);
}

// --- showing, closing, state

void TCustomForm::Show() {
  SetVisible(true);
  // The window is brought to the front only when a handle already exists.
  if (HWND window = HandleIfAllocated()) SetForegroundWindow(window);
}

void TCustomForm::PlaceOnScreen() {
  TRect area;
  switch (FPosition) {
    case poScreenCenter:
      // The whole screen here; SPI_GETWORKAREA below leaves out the taskbar.
      area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
      break;
    case poDesktopCenter:
      SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
      break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
      TCustomForm* main = Application ? Application->MainForm() : nullptr;
      // Both owner and main centring use the main form; the position stays unchanged when there is
      // none or this form is the main form.
      if (!main || main == this) return;
      area = main->BoundsRect();
      break;
    }
    default: return;
  }
  // For a 1024 x 768 area and a 320 x 240 form: left = (1024 - 320) / 2 = 352, top = (768 - 240) /
  // 2 = 264, offset by the area's own origin.
  SetBounds(area.Left + (area.Width() - GetWidth()) / 2, area.Top + (area.Height() - GetHeight()) / 2, GetWidth(),
            GetHeight());
}

// Shows or hides the window as Visible says (forms start hidden and show on request).
void TCustomForm::ShowingChanged() {
  // Forms being loaded or destroyed are not shown or hidden; Loaded calls this again afterwards.
  if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) return;
  if (!GetVisible()) {
    if (HWND window = HandleIfAllocated()) ShowWindow(window, SW_HIDE);
    OnHide(this);
    return;
  }
  PlaceOnScreen();
  HWND window = Handle();
  // OnShow runs after placing and after the window handle is taken, but before ShowWindow makes
  // the window appear.
  OnShow(this);
  // This is indexed by FWindowState, so its order must follow wsNormal, wsMinimized, wsMaximized.
  static constexpr int Commands[] = {SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED};
  ShowWindow(window, Commands[FWindowState]);
}

TWindowState TCustomForm::GetWindowState() const {
  HWND window = HandleIfAllocated();
  // A hidden or uncreated window reports the stored state; once visible, the real window wins, so
  // a maximise made by the user reads back as wsMaximized.
  if (!window || !IsWindowVisible(window)) return FWindowState;
  return IsIconic(window) ? wsMinimized : IsZoomed(window) ? wsMaximized : wsNormal;
}

void TCustomForm::SetWindowState(TWindowState state) {
  // Always stored, so a hidden form shows in this state later; a visible window changes at once,
  // with wsNormal mapped to SW_RESTORE.
  FWindowState = state;
  HWND window = HandleIfAllocated();
  if (!window || !IsWindowVisible(window)) return;
  static constexpr int Commands[] = {SW_RESTORE, SW_MINIMIZE, SW_MAXIMIZE};
  ShowWindow(window, Commands[state]);
}

void TCustomForm::Close() {
  TCloseAction action = caHide;
  OnClose(this, action);
  if (action == caNone) return;
  // A modal form only sets mrCancel whatever the action, and ShowModal's loop then ends and hides
  // it; the main form ends the application; caFree falls through to Release.
  if (FModal) {
    FModalResult = mrCancel;
  } else if (Application && Application->MainForm() == this) {
    Application->Terminate();
  } else if (action == caHide) {
    Hide();
  } else if (action == caMinimize) {
    SetWindowState(wsMinimized);
  } else {
    Release();
  }
}

// Posted rather than done now, so the form is deleted from Dispatch only after the current message
// has returned.
void TCustomForm::Release() { PostMessage(Handle(), CM_RELEASE, 0, 0); }

TModalResult TCustomForm::ShowModal() {
  if (GetVisible() || FModal) throw EInvalidOperation("Cannot make a visible window modal");
  std::vector<HWND> disabled;
  // Only windows of other forms that are enabled now are disabled and recorded, so restore
  // re-enables exactly those and leaves forms that were already disabled alone.
  for (int i = 0; Screen && i < Screen->FormCount(); ++i) {
    HWND other = Screen->Forms(i)->HandleIfAllocated();
    if (Screen->Forms(i) != this && other && IsWindowEnabled(other)) {
      EnableWindow(other, false);
      disabled.push_back(other);
    }
  }
  FModal = true;
  FModalResult = mrNone;
  // Runs on both the normal and the exception path, so the other forms are never left disabled.
  auto restore = [&] {
    for (HWND other : disabled) EnableWindow(other, true);
    FModal = false;
    Hide();
  };
  try {
    Show();
    while (FModalResult == mrNone && Application && !Application->Terminated()) Application->HandleMessage();
  } catch (...) {
    restore();
    throw;
  }
  restore();
  return FModalResult;
}

// --- focus

void TCustomForm::SetActiveControl(TWinControl* control) {
  bool loading = ComponentState().Contains(csLoading);
  // While a layout is read, the control may not yet be placed or focusable, so the checks and the
  // focusing are skipped.
  if (control && !loading && (control == this || control->GetParentForm() != this || !control->CanFocus()))
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  FActiveControl = control;
  HWND window = HandleIfAllocated();
  // The focus moves only when this form is the active window; otherwise FocusFirstControl gives it
  // on activation.
  if (control && !loading && window && GetActiveWindow() == window) ::SetFocus(control->Handle());
}

void TCustomForm::FocusControl(TWinControl* control) {
  if (control == FFocusedControl) return;
  TWinControl* previous = FFocusedControl;
  FFocusedControl = control;
  // The form itself can be FFocusedControl but never becomes ActiveControl.
  if (control != this) FActiveControl = control;
  auto chain = [this](TWinControl* from) {
    std::vector<TWinControl*> controls;
    for (TWinControl* c = from; c && c != this; c = c->Parent()) controls.push_back(c);
    return controls;
  };
  std::vector<TWinControl*> leaving = chain(previous), entering = chain(control);
  auto in = [](const std::vector<TWinControl*>& list, TWinControl* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
  };
  for (TWinControl* c : leaving)
    if (!in(entering, c)) c->Perform(CM_EXIT);
  // Controls only in the old chain get CM_EXIT, innermost first, and controls only in the new
  // chain get CM_ENTER, outermost first. For example, moving from Edit1 to Edit2, both in Panel1,
  // exits Edit1, enters Edit2 and leaves Panel1 untouched.
  for (auto it = entering.rbegin(); it != entering.rend(); ++it)
    if (!in(leaving, *it)) (*it)->Perform(CM_ENTER);
  Perform(CM_FOCUSCHANGED, 0, LPARAM(control));
}

void TCustomForm::DefocusControl(TWinControl* control) {
  if (!Holds(control, FActiveControl)) return;
  bool hadFocus = FActiveControl->Focused();
  FActiveControl = nullptr;
  // If the active control had the focus, it moves to the form window so that it does not stay in a
  // hidden control.
  if (hadFocus && HandleAllocated()) ::SetFocus(HandleIfAllocated());
}

void TCustomForm::ControlRemoving(TControl* control) {
  if (Holds(control, FActiveControl)) FActiveControl = nullptr;
  if (Holds(control, FFocusedControl)) FFocusedControl = nullptr;
  if (Holds(control, FDefaultButton)) FDefaultButton = nullptr;
  if (Holds(control, FCancelButton)) FCancelButton = nullptr;
}

void TCustomForm::FocusFirstControl() {
  // The stored ActiveControl is kept while it can take the focus; otherwise the search starts from
  // the beginning of the tab order.
  if (!FActiveControl || !FActiveControl->CanFocus()) FActiveControl = FindNextControl(nullptr, true, true, false);
  if (FActiveControl) ::SetFocus(FActiveControl->Handle());
}

// Clearing removes only the registered button, so a button that turns off its default does not
// remove another button's registration.
void TCustomForm::SetDefaultButton(TControl* button, bool isDefault) {
  if (isDefault)
    FDefaultButton = button;
  else if (FDefaultButton == button)
    FDefaultButton = nullptr;
}

void TCustomForm::SetCancelButton(TControl* button, bool isCancel) {
  if (isCancel)
    FCancelButton = button;
  else if (FCancelButton == button)
    FCancelButton = nullptr;
}

// --- messages

void TCustomForm::WMActivate(TMessage& message) {
  bool active = LOWORD(message.WParam) != WA_INACTIVE;
  // A non-zero high word means the window is minimised; activation is then left to default
  // handling.
  bool minimized = HIWORD(message.WParam) != 0;
  if (!active || minimized) return DefaultHandler(message);
  if (Screen) Screen->FormActivated(this);
  OnActivate(this);
  FocusFirstControl();
  // The default processing runs only when no control took the focus.
  if (!FActiveControl) DefaultHandler(message);
}

// The application decides how its main form minimises and restores.
void TCustomForm::WMSysCommand(TMessage& message) {
  // The low four bits of a system command are used by the system, so they are masked off before
  // comparing.
  UINT command = UINT(message.WParam) & 0xFFF0;
  bool main = Application && Application->MainForm() == this;
  if (main && command == SC_MINIMIZE) return Application->Minimize();
  // The application takes a restore only from the minimised state; restoring from maximised goes
  // to default handling.
  if (main && command == SC_RESTORE && IsIconic(HandleIfAllocated())) return Application->Restore();
  DefaultHandler(message);
}

void TCustomForm::CMDialogKey(TMessage& message) {
  WORD key = WORD(message.WParam);
  unsigned shift = unsigned(message.LParam);
  if (key == VK_TAB) {
    // Only the shift bit is read: Shift-Tab moves backwards. Tab is always consumed here.
    SelectNext(FActiveControl, !(shift & ssShift), true);
    message.Result = 1;
    return;
  }
  // A control that handles the key sets a non-zero Result, and then the default or cancel button
  // is not clicked.
  Broadcast(message);
  if (message.Result != 0) return;
  TControl* button = key == VK_RETURN ? FDefaultButton : key == VK_ESCAPE ? FCancelButton : nullptr;
  if (button && IsUsable(button)) {
    button->Click();
    message.Result = 1;
  }
}

void TCustomForm::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_CLOSE: return Close();
    case WM_ACTIVATE: return WMActivate(message);
    case WM_SYSCOMMAND: return WMSysCommand(message);
    case CM_DIALOGKEY: return CMDialogKey(message);
    case CM_VISIBLECHANGED: return ShowingChanged();
    case CM_RELEASE:
      // OnDestroy runs before the delete, and nothing may touch the object afterwards, hence the
      // immediate return.
      BeforeDestruction();
      delete this;
      return;
  }
  inherited::Dispatch(message);
}
