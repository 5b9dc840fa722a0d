// TCustomForm / TForm: a top-level window holding controls.
//
// A form is built from its stored layout (see Layout.h): the constructor of a
// form class with a layout reads it, creating the components in file order,
// applying their properties, linking references and running Loaded. OnCreate
// runs from AfterConstruction, once the whole object is built: the
// application's CreateForm calls it (code that creates a form with new calls
// it itself); an exception escaping OnCreate goes to the application's
// exception display and the form stays. OnDestroy runs from
// BeforeDestruction, before any part of the form is destroyed: the
// application calls it for the forms it owns, and Release does; a form
// deleted without it gets no OnDestroy.
//
// Showing: a form is created hidden; Visible/Show shows its window (centred
// on the screen for poScreenCenter / poDesktopCenter, on the main form for
// poMainFormCenter / poOwnerFormCenter) in its WindowState and activates it.
// An activated form gives the focus to ActiveControl, or else to the first
// control in tab order that can take it. Closing the form (Close, the
// caption's close button, WM_CLOSE) runs OnClose with caHide; the action
// decides: caNone keeps the form, caHide hides it, caMinimize minimises it,
// caFree releases it; closing the main form ends the application instead.
//
// Window styles follow BorderStyle and BorderIcons: WS_SYSMENU for
// biSystemMenu, WS_MINIMIZEBOX / WS_MAXIMIZEBOX for biMinimize / biMaximize
// (sizeable, single and borderless forms), WS_EX_CONTEXTHELP for biHelp
// without minimise and maximise boxes. The Icon (Data: the .ico file) becomes
// the window's big (32 x 32) and small (16 x 16) icon.
//
// Dialog keys (CM_DIALOGKEY, WParam = key, LParam = shift state): Tab moves
// the focus to the next tab stop (Shift: the previous one); Enter and Escape
// go to every control (a button that answers clicks itself), else click the
// registered default (Enter) or cancel (Escape) button.
#pragma once

#include "platform/forms/Graphic.h"
#include "platform/forms/ScrollingWinControl.h"

enum TBorderIcon : int { biSystemMenu, biMinimize, biMaximize, biHelp };
DECLARE_ENUM_INFO(TBorderIcon);
using TBorderIcons = TSet<TBorderIcon>;
// Stored as bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin.
enum TFormBorderStyle : int { bsNoneForm, bsSingleForm, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
DECLARE_ENUM_INFO(TFormBorderStyle);
enum TPosition : int { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                       poMainFormCenter, poOwnerFormCenter };
DECLARE_ENUM_INFO(TPosition);
enum TWindowState : int { wsNormal, wsMinimized, wsMaximized };
DECLARE_ENUM_INFO(TWindowState);
enum TCloseAction : int { caNone, caHide, caFree, caMinimize };
using TCloseEvent = TEvent<TObject*, TCloseAction&>;

// Results of a modal form (ShowModal); any non-zero value ends the modal loop.
using TModalResult = int;
enum : TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

class TCustomForm : public TScrollingWinControl {
  DECLARE_CLASS(TCustomForm, TScrollingWinControl)

public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  virtual void AfterConstruction();
  virtual void BeforeDestruction();

  void Close();
  void Show();
  void Release();  // destroys the form once the current message is handled
  // Shows the form and handles messages until ModalResult is set (or the
  // application terminates); the other forms are disabled meanwhile.
  TModalResult ShowModal();
  TModalResult GetModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult result) { FModalResult = result; }

  TWinControl* GetActiveControl() const { return FActiveControl; }
  // Fails with EInvalidOperation for a control of another form or one that cannot take the focus.
  void SetActiveControl(TWinControl* control);
  // Moves the focus as the window system reports it (keeps ActiveControl right).
  void FocusControl(TWinControl* control);
  // `control` is hidden: ActiveControl must not stay in it.
  void DefocusControl(TWinControl* control);
  // `control` leaves the form: the references the form keeps to it go.
  void ControlRemoving(TControl* control);
  bool GetKeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool on) { FKeyPreview = on; }
  TBorderIcons GetBorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons icons);
  TFormBorderStyle GetBorderStyle() const { return FFormBorderStyle; }
  void SetBorderStyle(TFormBorderStyle style);
  TPosition GetPosition() const { return FPosition; }
  void SetPosition(TPosition position) { FPosition = position; }
  TWindowState GetWindowState() const;
  void SetWindowState(TWindowState state);
  TIcon& Icon() { return *FIcon; }
  TIcon* GetIcon() const { return FIcon.get(); }
  void SetIcon(TIcon* icon) { FIcon->Assign(icon); }
  TCanvas& Canvas() { return *FCanvas; }
  // The client size; while a layout is read it is applied once the style is known (Loaded).
  int GetClientWidth() const { return ClientWidth(); }
  void SetClientWidthProperty(int width);
  int GetClientHeight() const { return ClientHeight(); }
  void SetClientHeightProperty(int height);

  // The default and cancel buttons register here (Enter / Escape).
  void SetDefaultButton(TControl* button, bool isDefault);
  void SetCancelButton(TControl* button, bool isCancel);
  TControl* DefaultButton() const { return FDefaultButton; }
  TControl* CancelButton() const { return FCancelButton; }

  // Layout settings of the designer that have no effect here.
  int GetPixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
  int GetTextHeight() const { return FTextHeight; }
  void SetTextHeight(int value) { FTextHeight = value; }
  bool GetOldCreateOrder() const { return FOldCreateOrder; }
  void SetOldCreateOrder(bool value) { FOldCreateOrder = value; }
  bool GetScaled() const { return FScaled; }
  void SetScaled(bool value) { FScaled = value; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnPaint;
  TCloseEvent OnClose;

  void Dispatch(TMessage& message) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void PaintWindow(TDC& dc) override;
  void Loaded() override;
  virtual void DoCreate() { OnCreate(this); }
  virtual void DoDestroy() { OnDestroy(this); }
  bool FKeyPreview = false;

private:
  void ShowingChanged();
  void PlaceOnScreen();
  void WMActivate(TMessage& message);
  void WMSysCommand(TMessage& message);
  void CMDialogKey(TMessage& message);
  void FocusFirstControl();
  void IconChanged(TObject* sender);
  void StyleChanged();

  TWinControl* FActiveControl = nullptr;   // the control that has, or gets, the focus
  TWinControl* FFocusedControl = nullptr;  // where the focus is now (the form itself included)
  TBorderIcons FBorderIcons = {biSystemMenu, biMinimize, biMaximize};
  TFormBorderStyle FFormBorderStyle = bsSizeable;
  TPosition FPosition = poDesigned;
  TWindowState FWindowState = wsNormal;
  std::unique_ptr<TIcon> FIcon;
  std::unique_ptr<TCanvas> FCanvas;
  TControl* FDefaultButton = nullptr;  // cleared by ControlRemoving when it goes
  TControl* FCancelButton = nullptr;
  TModalResult FModalResult = mrNone;
  int FClientWidthRequest = -1;  // from a layout, applied in Loaded
  int FClientHeightRequest = -1;
  bool FDestroyHandled = false;
  bool FModal = false;
  int FPixelsPerInch = 96;
  int FTextHeight = 13;
  bool FOldCreateOrder = false;
  bool FScaled = true;
};

class TForm : public TCustomForm {
  DECLARE_CLASS(TForm, TCustomForm)
public:
  explicit TForm(TComponent* owner) : TCustomForm(owner) {}
};
