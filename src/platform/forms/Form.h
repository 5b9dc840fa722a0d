// TCustomForm / TForm: a top-level window holding controls.
//
// A form is built from its stored layout (see Layout.h): the constructor of a
// form class with a layout reads it, creating the components in file order,
// applying their properties, linking references and running Loaded; then
// OnCreate runs. Closing the form (Close, the caption's close button) runs
// OnClose; the application ends when its main form closes. OnDestroy runs
// before the components are destroyed.
#pragma once

#include "platform/forms/Graphic.h"
#include "platform/forms/ScrollingWinControl.h"

enum TBorderIcon : int { biSystemMenu, biMinimize, biMaximize, biHelp };
DECLARE_ENUM_INFO(TBorderIcon);
using TBorderIcons = TSet<TBorderIcon>;
enum TFormBorderStyle : int { bsNoneForm, bsSingleForm, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition : int { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                       poMainFormCenter, poOwnerFormCenter };
DECLARE_ENUM_INFO(TPosition);
enum TWindowState : int { wsNormal, wsMinimized, wsMaximized };
DECLARE_ENUM_INFO(TWindowState);
enum TCloseAction : int { caNone, caHide, caFree, caMinimize };
using TCloseEvent = TEvent<TObject*, TCloseAction&>;

class TCustomForm : public TScrollingWinControl {
  DECLARE_CLASS(TCustomForm, TScrollingWinControl)

public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  void Close();
  void Show();
  void Release();  // destroys the form once the current message is handled

  TWinControl* GetActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* control);
  // Moves the focus as the window system reports it (keeps ActiveControl right).
  void FocusControl(TWinControl* control);
  bool GetKeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool on) { FKeyPreview = on; }
  TBorderIcons GetBorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons icons);
  TPosition GetPosition() const { return FPosition; }
  void SetPosition(TPosition position) { FPosition = position; }
  TWindowState GetWindowState() const;
  void SetWindowState(TWindowState state);
  TIcon& Icon() { return *FIcon; }
  TIcon* GetIcon() const { return FIcon.get(); }
  void SetIcon(TIcon* icon) { FIcon->Assign(icon); }
  TCanvas& Canvas() { return *FCanvas; }

  // The default and cancel buttons register here (Enter / Escape).
  void SetDefaultButton(TControl* button, bool isDefault);
  void SetCancelButton(TControl* button, bool isCancel);

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnActivate;
  TCloseEvent OnClose;

  void Dispatch(TMessage& message) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void Loaded() override;
  virtual void DoCreate() { OnCreate(this); }
  virtual void DoDestroy() { OnDestroy(this); }
  bool FKeyPreview = false;

private:
  TWinControl* FActiveControl = nullptr;
  TBorderIcons FBorderIcons = {biSystemMenu, biMinimize, biMaximize};
  TPosition FPosition = poDesigned;
  std::unique_ptr<TIcon> FIcon;
  std::unique_ptr<TCanvas> FCanvas;
  TControl* FDefaultButton = nullptr;  // cleared by Notification when it goes
  TControl* FCancelButton = nullptr;
};

class TForm : public TCustomForm {
  DECLARE_CLASS(TForm, TCustomForm)
public:
  explicit TForm(TComponent* owner) : TCustomForm(owner) {}
};
