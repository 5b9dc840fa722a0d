// TControl: a visual component with bounds inside a parent TWinControl.
//
// Messages: every message for a control goes through WindowProc (a
// replaceable member, initially WndProc), so others can watch or replace a
// control's handling. WndProc does the framework's pre-processing (double
// clicks become presses for controls without csDoubleClicks, the mouse's
// coming and going) and ends in Dispatch, which classes override with a
// switch that calls handlers named after the message (WMPaint, CMMouseEnter,
// ...) and passes the rest to inherited::Dispatch; unhandled messages reach
// DefaultHandler. Perform sends a message to the control directly, window or
// not.
//
// Mouse: a press takes the mouse capture (csCaptureMouse) until the button is
// released, so the control keeps receiving moves outside itself; the capture
// is released after MouseUp. A left press and release inside the control
// clicks it (csClickEvents): Click runs before MouseUp. CM_MOUSEENTER and
// CM_MOUSELEAVE (Perform, no parameters) tell a control when the mouse comes
// over it and leaves it; while a control holds the capture only that control
// hears of the mouse coming and going.
//
// Change notifications: setting Text, Color, Font, Enabled, Visible and
// Cursor performs CM_TEXTCHANGED, CM_COLORCHANGED, CM_FONTCHANGED,
// CM_ENABLEDCHANGED, CM_VISIBLECHANGED and CM_CURSORCHANGED on the control.
// A control with ParentFont / ParentColor follows its parent's font and
// colour (CM_PARENTFONTCHANGED / CM_PARENTCOLORCHANGED); setting its own font
// or colour turns them off.
//
// Setters compare with the current value, store, and repaint or notify only on
// a change. Text is 8-bit (GBK); Caption and Text are the same property.
#pragma once

#include "platform/forms/Canvas.h"
#include "platform/forms/ControlMessages.h"
#include "platform/framework/Component.h"
#include "platform/framework/Event.h"
#include "platform/framework/Exceptions.h"
#include "platform/win/Display.h"  // TMouseButton, TShiftState

#include <functional>
#include <string>

class TWinControl;
class TCustomForm;

// A request the control cannot honour in its state (a parent loop, focusing a
// hidden control, a window without a parent window...).
class EInvalidOperation : public Exception {
public:
  using Exception::Exception;
};

using TWndMethod = std::function<void(TMessage&)>;
using TCursor = int16_t;  // screen cursor id (crDefault 0, crArrow -2, crHourGlass -11, ...)
enum : TCursor {
  crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSize = -22, crSizeNESW = -6,
  crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11, crNo = -18,
  crAppStart = -19, crHelp = -20, crHandPoint = -21, crSizeAll = -22,
};
// The identifiers of the built-in cursors, for published Cursor properties.
const TIdentMap& CursorIdents();

enum TAlign : int { alNone, alTop, alBottom, alLeft, alRight, alClient };
DECLARE_ENUM_INFO(TAlign);

// Shift state of mouse and key events: the modifier bits of TShiftState plus the buttons.
enum : unsigned { ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };

using TMouseEvent = TEvent<TObject*, TMouseButton, unsigned /*TShiftState*/, int, int>;
using TMouseMoveEvent = TEvent<TObject*, unsigned /*TShiftState*/, int, int>;
using TKeyEvent = TEvent<TObject*, WORD&, unsigned /*TShiftState*/>;
using TKeyPressEvent = TEvent<TObject*, char16_t&>;

// Control states and styles the framework consults.
enum TControlStateFlag : int { csLButtonDown, csClicked, csPalette, csReadingState, csAlignmentNeeded, csFocusing,
                               csCreating, csPaintCopy, csCustomPaint, csDestroyingHandle };
using TControlState = TSet<TControlStateFlag>;
enum TControlStyleFlag : int { csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents, csFramed,
                               csSetCaption, csOpaque, csDoubleClicks, csFixedWidth, csFixedHeight, csNoDesignVisible,
                               csReplicatable, csNoStdEvents, csDisplayDragImage, csReflector, csActionClient,
                               csMenuEvents, csNeedsBorderPaint, csParentBackground };
using TControlStyle = TSet<TControlStyleFlag>;

class TControl : public TComponent {
  DECLARE_CLASS(TControl, TComponent)

public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  // --- parent and geometry (parent client coordinates)
  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* parent);
  void SetParentComponent(TComponent* parent) override;
  int GetLeft() const { return FLeft; }
  int GetTop() const { return FTop; }
  int GetWidth() const { return FWidth; }
  int GetHeight() const { return FHeight; }
  void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
  void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
  void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
  void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
  // Negative sizes count as 0.
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return TRect::FromSize(FLeft, FTop, FWidth, FHeight); }
  virtual TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }
  void SetClientWidth(int w);
  void SetClientHeight(int h);
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;
  TAlign GetAlign() const { return FAlign; }
  void SetAlign(TAlign align);

  // --- appearance and state
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Showing() const;  // visible up to a visible form
  bool GetEnabled() const { return FEnabled; }
  virtual void SetEnabled(bool enabled);
  const std::string& GetText() const { return FText; }
  void SetText(const std::string& text);
  const std::string& GetCaption() const { return GetText(); }
  void SetCaption(const std::string& text) { SetText(text); }
  TColor GetColor() const { return FColor; }
  void SetColor(TColor color);
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool on);
  TFont& Font() { return *FFont; }
  TFont* GetFont() const { return FFont.get(); }
  void SetFont(TFont* font) { FFont->Assign(font); }
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool on);
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor cursor);
  TControlState ControlState() const { return FControlState; }
  TControlStyle ControlStyle() const { return FControlStyle; }

  // --- painting
  virtual void Invalidate();
  virtual void Update();
  void Repaint();
  void Refresh() { Repaint(); }
  virtual void BringToFront();
  virtual void SendToBack();

  // --- mouse capture (see above)
  bool GetMouseCapture() const;
  void SetMouseCapture(bool on);

  // --- messages
  LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  TWndMethod WindowProc;  // initially WndProc
  virtual void WndProc(TMessage& message);
  virtual void Dispatch(TMessage& message);
  virtual void DefaultHandler(TMessage& message);

  // --- events
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  virtual void Click();

  // The form this control is on, or null.
  TCustomForm* GetParentForm() const;

protected:
  virtual void Changed();
  virtual void Paint() {}
  virtual void MouseDown(TMouseButton button, unsigned shift, int x, int y);
  virtual void MouseUp(TMouseButton button, unsigned shift, int x, int y);
  virtual void MouseMove(unsigned shift, int x, int y);
  virtual void DblClick() { OnDblClick(this); }
  // Called when the size changed (after the window, if any, moved).
  virtual void Resize() {}
  void SendCancelMode();
  virtual void VisibleChanging() {}
  // Asks the parent to lay out its children again (alignment, scroll ranges).
  void RequestAlign();
  // The bounds moved; the base invalidates the old and new area on the parent.
  virtual void BoundsChanged(const TRect& oldBounds);

  TControlState FControlState;
  TControlStyle FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};

private:
  void FontChanged(TObject* sender);
  void ButtonDown(TMessage& message, TMouseButton button, unsigned extraShift);
  void ButtonUp(TMessage& message, TMouseButton button, bool clicked);
  void WMMouseMove(TMessage& message);
  void WMLButtonDown(TMessage& message);
  void WMLButtonDblClk(TMessage& message);
  void WMLButtonUp(TMessage& message);
  void CMParentFontChanged();
  void CMParentColorChanged();
  void InvalidateOnParent(const TRect& area) const;
  bool IsColorStored() const { return !FParentColor; }
  bool IsFontStored() const { return !FParentFont; }

  TWinControl* FParent = nullptr;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  TAlign FAlign = alNone;
  bool FVisible = true;
  bool FEnabled = true;
  bool FParentColor = true;
  bool FParentFont = true;
  std::string FText;
  TColor FColor = clWindow;
  TCursor FCursor = crDefault;
  std::unique_ptr<TFont> FFont;

  friend class TWinControl;
};

// Mouse shift state (TShiftState bits and ssLeft/ssRight/ssMiddle) of a
// client mouse message's MK_ flags; Alt comes from the keyboard state.
unsigned MouseShiftState(WPARAM keyFlags);
// The modifier keys held now, as TShiftState bits.
unsigned KeyboardShiftState();

// The control holding the mouse capture (a graphic control when its parent's
// window holds it), or null.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);

// The control the mouse is over (see CM_MOUSEENTER), or null. Moving the
// mouse onto `control` (null: onto nothing of ours) sends CM_MOUSELEAVE to
// the previous one and CM_MOUSEENTER to the new one.
TControl* GetMouseControl();
void SetMouseControl(TControl* control);
// A control going away stops being the capture and mouse control.
void ForgetMouseState(const TControl* control);
