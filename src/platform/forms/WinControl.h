// TWinControl: a control with its own window (HWND), and a parent of other
// controls. Its window exists whenever its parent's window does: it is made
// when the control joins a parent that has a window, when the parent's window
// is made, or on first need (Handle, HandleNeeded) from CreateParams, and it
// follows the control's parent, bounds, z-order, visibility, enabled state
// and text. A control without a parent control gets a top-level window
// (forms); any other windowed control needs a parent (EInvalidOperation).
//
// The window's procedure calls MainWndProc: WindowProc(message) with any
// exception given to the application's exception display. DefaultHandler
// passes a message on to the window system's default procedure (which, for
// WM_ERASEBKGND, fills the client area with CreateParams' Background: the
// control's Color unless a class asks for CLR_NONE).
//
// Painting: WM_PAINT paints the window (PaintWindow) and then its graphic
// (window-less) children in z-order, each clipped to its bounds; a WM_PAINT
// whose WParam is a TDC* paints into that context instead of the window.
// PaintTo (and CM_PAINTTOCONTEXT, WParam = TDC*) renders the control with
// its children into any context: erase step, paint, then the windowed
// children, the client area at its place within the window. Mouse messages
// over a graphic child go to that child (client coordinates converted).
//
// Keyboard, in this order for WM_KEYDOWN / WM_SYSKEYDOWN at the focused control:
//  1. the form's OnKeyDown when its KeyPreview is on;
//  2. the control's OnKeyDown(Sender, Key, Shift) (setting Key to 0 consumes it);
//  3. dialog keys the control does not claim (WM_GETDLGCODE): Tab/Shift+Tab
//     move the focus in tab order (Ctrl+Tab even when the control keeps Tab),
//     Enter and Escape go to the form's buttons (CM_DIALOGKEY to the form);
//     the character the keyboard makes of a used dialog key is dropped;
//  4. the control's own handling (KeyDown, then the window's default).
// WM_KEYUP goes through OnKeyUp, WM_CHAR through OnKeyPress the same way
// (form preview first, Key 0 consumes) before KeyUp / KeyPress and the default.
//
// Focus: WM_SETFOCUS tells the form (TCustomForm::FocusControl), which keeps
// ActiveControl, sends CM_EXIT / CM_ENTER (OnExit / OnEnter) along the way
// from the old focused control to the new one and broadcasts CM_FOCUSCHANGED.
// Tab order: the windowed children in TabOrder; TabOrder values read from a
// layout are applied in Loaded, so they may be given in any order.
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
  void SetParent(TWinControl* parent) override;

  // --- children
  int ControlCount() const { return int(FControls.size()); }
  TControl* Controls(int index) const { return FControls[size_t(index)]; }
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // Whether `control` is this control or lies anywhere inside it.
  bool ContainsControl(const TControl* control) const;
  // The enabled, visible child at p (client coordinates), the top-most as
  // drawn (windowed children lie above graphic ones); null if none.
  TControl* ControlAtPos(TPoint p, bool allowDisabled = false, bool allowWinControls = true) const;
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
  TRect ClientRect() const override;
  // Renders the control and its children into `dc` with the control's
  // top-left corner at (x, y) (the paint-to-context service).
  void PaintTo(TDC& dc, int x, int y);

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
  // Lays the aligned children out in `rect` (the client area).
  virtual void AlignControls(TControl* control, TRect& rect);
  void Realign();
  void Loaded() override;
  void BoundsChanged(const TRect& oldBounds) override;
  virtual void KeyDown(WORD& key, unsigned shift);
  virtual void KeyUp(WORD& key, unsigned shift);
  virtual void KeyPress(char16_t& key);
  virtual void DoEnter() { OnEnter(this); }
  virtual void DoExit() { OnExit(this); }
  // Steps 1-3 of key handling; true when the key was used up.
  bool DoKeyDown(WORD& key, unsigned shift);
  bool DoKeyUp(WORD& key, unsigned shift);
  bool DoKeyPress(char16_t& key);
  // The window procedure's entry into WindowProc.
  void MainWndProc(TMessage& message);
  void UpdateWindowBounds();
  // Moves every child by (dx, dy) on a window on show: the window system moves
  // the child windows and the pixels, and only what comes into view repaints,
  // so children out of view cost no messages and no painting.
  void ScrollChildren(int dx, int dy);
  // Performs `message` on every child, stopping at the first non-zero result.
  void Broadcast(TMessage& message);

  TBorderStyle FBorderStyle = bsNone;  // used by classes that publish BorderStyle

private:
  static LRESULT WindowEntry(TWinControl* control, HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  void Attach(HWND window);
  void Detach();
  void PaintHandler(TDC& dc);
  TPoint ClientOffset() const;
  void SetChildZOrder(TControl* child, bool top);
  void PlaceWindowInZOrder();
  void UpdateTabOrder(int order);
  void FixupTabList();
  void UpdateBoundsFromWindow();
  void NotifyChildren(UINT message);
  bool IsControlMouseMsg(TMessage& message);
  void TrackMouseLeave();
  void WMCaptureChanged(TMessage& message);
  void WMPaint(TMessage& message);
  void WMWindowPosChanged(TMessage& message);
  void WMSetCursor(TMessage& message);
  void WMMouseLeave();
  void WMKeyDown(TMessage& message);
  void WMKeyUp(TMessage& message);
  void WMChar(TMessage& message);
  void WMSetFocus(TMessage& message);
  bool DialogKey(WORD key, unsigned shift);
  void CMVisibleChanged();
  void CMColorChanged();

  std::vector<TControl*> FControls;        // graphic and windowed children, z-order bottom first
  std::vector<TWinControl*> FTabList;      // windowed children in tab order
  HWND FHandle = 0;
  bool FTabStop = false;
  int FTabOrderRequest = -1;               // TabOrder read from a layout, applied in Loaded
  bool FAligning = false;
  int FAlignedChildren = 0;  // children whose Align is not alNone

  friend class TControl;
};

// The control whose window `window` is, or null.
TWinControl* FindControl(HWND window);
