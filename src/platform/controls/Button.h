// TButton: a push button drawn in the classic look. Clicked by the mouse
// (press and release inside), by Space while focused, and, when Default, by
// Enter anywhere on its form (unless the focused control keeps Enter for
// itself); Cancel buttons take Escape.
#pragma once

#include "platform/forms/WinControl.h"

class TButton : public TWinControl {
  DECLARE_CLASS(TButton, TWinControl)

public:
  explicit TButton(TComponent* owner);
  ~TButton() override;

  bool GetDefault() const { return FDefault; }
  void SetDefault(bool on);
  bool GetCancel() const { return FCancel; }
  void SetCancel(bool on);
  void Click() override;
  void Dispatch(TMessage& message) override;

protected:
  void PaintWindow(TDC& dc) override;
  void CreateParams(TCreateParams& params) override;

private:
  bool FDefault = false;
  bool FCancel = false;
  bool FPressed = false;  // the mouse went down on it and is still over it
};
