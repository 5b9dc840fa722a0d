// TButton: a push button drawn in the classic look. Clicked by the mouse
// (press and release inside), by Space while focused (press and release), by
// Enter while focused, and, when Default, by Enter anywhere on its form
// (unless the focused control keeps Enter for itself or is another button);
// Cancel buttons take Escape.
//
// Look: a raised 3-D face in Color with the caption centred; sunken while
// pressed (the caption one pixel down and right); a black frame around the
// face while it acts as the form's default (focused, or Default while the
// focus is on something that is not a button); a dotted focus rectangle
// while focused; an embossed caption while disabled.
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
  bool Pressed() const { return FPressed; }
  // Whether Enter clicks this button now: focused, or Default with the
  // focus elsewhere than on another button.
  bool ActsAsDefault() const;
  void SetParent(TWinControl* parent) override;
  void Dispatch(TMessage& message) override;

protected:
  void PaintWindow(TDC& dc) override;
  void CreateParams(TCreateParams& params) override;
  void MouseDown(TMouseButton button, unsigned shift, int x, int y) override;
  void MouseMove(unsigned shift, int x, int y) override;
  void MouseUp(TMouseButton button, unsigned shift, int x, int y) override;
  void KeyDown(WORD& key, unsigned shift) override;
  void KeyUp(WORD& key, unsigned shift) override;

private:
  void SetPressed(bool on);
  void EndTracking();
  // Keeps the form's default and cancel registrations in step with the parent.
  void Register(TCustomForm* form, bool on);
  bool HandleDialogKey(WORD key);
  void PaintFace(TDC& dc) const;

  bool FDefault = false;
  bool FCancel = false;
  bool FPressed = false;     // drawn sunken
  bool FTracking = false;    // the left button went down on it and is still held
  bool FSpaceDown = false;   // Space went down while it had the focus
};
