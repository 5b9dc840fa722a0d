// TWinControl: a control with its own window (HWND), made on first need
// (HandleNeeded) from CreateParams, and a parent of other controls.
//
// The window's procedure calls MainWndProc: WindowProc(message) with any
// exception given to the application's exception display. DefaultHandler
// passes a message on to the window system's default procedure.
//
// Painting: WM_PAINT paints the window (PaintWindow) and then its graphic
// (window-less) children in z-order. Mouse messages over a graphic child go
// to that child (client coordinates converted); CM_MOUSEENTER/CM_MOUSELEAVE
// tell controls when the mouse comes and goes.
//
// Keyboard, in this order for WM_KEYDOWN at the focused control:
//  1. the form's OnKeyDown when its KeyPreview is on;
//  2. the control's OnKeyDown(Sender, Key, Shift) (setting Key to 0 consumes it);
//  3. dialog keys the control does not claim (WM_GETDLGCODE): Tab/Shift+Tab move
//     the focus in tab order, Enter clicks the form's default button, Escape the
//     cancel button (CM_DIALOGKEY to the form);
//  4. the control's own handling (KeyDown, then the window's default).
// WM_CHAR goes through OnKeyPress the same way before the control sees it.
#pragma once

#include "platform/forms/Control.h"

#include <vector>

struct TCreateParams {
  std::string Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  TRect Bounds;
  HWND Parent = 0;
  UINT ClassStyle = 0;
  COLORREF Background = 0;  // CLR_NONE: the control erases itself
};

enum TBorderStyle : int { bsNone, bsSingle };
DECLARE_ENUM_INFO(TBorderStyle);

class TWinControl : public TControl {
  DECLARE_CLASS(TWinControl, TControl)

public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // --- window
  HWND Handle();  // creates the window (and its parents') when needed
  HWND HandleIfAllocated() const { return FHandle; }
  bool HandleAllocated() const { return FHandle != 0; }
  void HandleNeeded() { Handle(); }
  void RecreateWnd();

  // --- children
  int ControlCount() const { return int(FControls.size()); }
  TControl* Controls(int index) const { return FControls[index]; }
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  bool ContainsControl(const TControl* control) const;
  // The enabled, visible child at p (client coordinates), graphic children first; null if none.
  TControl* ControlAtPos(TPoint p, bool allowDisabled = false) const;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

  // --- focus and tab order
  bool CanFocus() const;
  bool Focused() const;
  virtual void SetFocus();
  int GetTabOrder() const;
  void SetTabOrder(int order);
  bool GetTabStop() const { return FTabStop; }
  void SetTabStop(bool on);
  // The child list in tab order, nested containers expanded.
  void GetTabOrderList(std::vector<TWinControl*>& list) const;
  // The next (or previous) tab stop after `current` among this control's children.
  TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent) const;
  void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);

  // --- painting
  void Invalidate() override;
  void Update() override;
  void SetBounds(int left, int top, int width, int height) override;
  TRect ClientRect() const override;
  // Renders the control and its children into `dc` (erase, then paint); the paint-to-context service.
  void PaintTo(TDC& dc, int x, int y);
  void SetEnabled(bool enabled) override;

  // --- events
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

  void DefaultHandler(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void WndProc(TMessage& message) override;

protected:
  virtual void CreateParams(TCreateParams& params);
  virtual void CreateWnd();
  virtual void DestroyWnd();
  virtual void CreateHandle();
  virtual void DestroyHandle();
  // Paints the window's own face on the paint context (before graphic children).
  virtual void PaintWindow(TDC& dc);
  void PaintControls(TDC& dc, TControl* first);
  virtual void AlignControls(TControl* control, TRect& rect);
  void Realign();
  virtual void KeyDown(WORD& key, unsigned shift);
  virtual void KeyUp(WORD& key, unsigned shift);
  virtual void KeyPress(char16_t& key);
  // Steps 1-3 of key handling; true when the key was used up.
  bool DoKeyDown(WORD& key, unsigned shift);
  bool DoKeyPress(char16_t& key);
  // Dispatches the window messages of this class; returns false for the rest.
  void MainWndProc(TMessage& message);
  void UpdateWindowBounds();

  TBorderStyle FBorderStyle = bsNone;  // used by classes that publish BorderStyle

private:
  std::vector<TControl*> FControls;        // graphic and windowed children, z-order bottom first
  std::vector<TWinControl*> FTabList;      // windowed children in tab order
  HWND FHandle = 0;
  WNDPROC FDefWndProc;
  bool FTabStop = false;
  TControl* FMouseControl = nullptr;       // the graphic child under the mouse
};
