// TLuCustomControl: the base of the toolkit's self-drawn windowed controls.
//
// Paint pipeline (Paint): nothing for an empty size; otherwise, in the
// buffering mode (Performance): the paint font takes Font; a Transparent
// control first gets its owner's background; the border ring is drawn by
// PaintBorder with the border rectangle clipped away; the face by PaintBuffer
// (clipped to the client rectangle when both embedded bars exist); with
// Blending the buffered face is laid over the owner's background; the buffer
// is copied out. The canvas is pointed back at the device on every way out.
//
// Geometry: the border rectangle is the control less BorderWidth and the
// bevel rings on the sides in BevelSides; the client rectangle is the border
// rectangle less the embedded bars (vertical at the right, horizontal at the
// bottom). The size last set is cached (CachedSize) for painting.
//
// Embedded scroll bars (ScrollBars): made by CreateScrollBar when the window
// is created, placed along the border rectangle's right and bottom edges;
// their scrolling reaches the control as WM_HSCROLL / WM_VSCROLL (WParam =
// the scroll code, LParam = the proposed position). The scroll-info calls
// (bar 0 horizontal, 1 vertical) act on the bars and ignore a missing one.
//
// A TLuCustomControl asked for an owner background (WM_ERASEBKGND with a
// request record, OwnerBackground.h) paints itself into the given context.
//
// Flags: Hovered() between mouse-enter and mouse-leave, FocusFlag() between
// focus-enter and focus-exit.
#pragma once

#include "controls/ControlTypes.h"
#include "controls/EmbeddedScrollBar.h"
#include "controls/PaintSettings.h"

#include "platform/forms/GraphicControl.h"
#include "platform/win/ScrollBarTypes.h"

class TLuCustomControl : public TCustomControl {
  DECLARE_CLASS(TLuCustomControl, TCustomControl)

public:
  explicit TLuCustomControl(TComponent* owner);
  ~TLuCustomControl() override;

  // --- painting settings
  TLuPerformance GetPerformance() const { return FPaint.Performance(); }
  void SetPerformance(TLuPerformance performance) { FPaint.SetPerformance(performance); }
  bool GetTransparent() const { return FPaint.Transparent(); }
  void SetTransparent(bool transparent) { FPaint.SetTransparent(transparent); }
  TLuBlending* GetBlending() const { return &FPaint.Blending(); }
  void SetBlending(TLuBlending* blending) { FPaint.SetBlending(blending); }
  TFont& PaintFont() const { return FPaint.PaintFont(); }

  // --- border
  int GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int width);
  TLuBevelCut GetBevelInner() const { return FBevelInner; }
  void SetBevelInner(TLuBevelCut cut);
  TLuBevelCut GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TLuBevelCut cut);
  TLuBevelSides GetBevelSides() const { return FBevelSides; }
  void SetBevelSides(TLuBevelSides sides);
  TLuBevelKind GetBevelKind() const { return FBevelKind; }
  void SetBevelKind(TLuBevelKind kind);
  int GetBevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int width);
  virtual TRect GetBorderRect() const;
  // The border rectangle less the embedded bars.
  TRect ClientRect() const override;
  // Invalidates the border ring (and the corner between two bars).
  void InvalidateBorder();
  // Invalidates `rect` without erasing.
  void InvalidateRect(const TRect& rect);

  // --- embedded scroll bars
  TLuScrollBars GetScrollBars() const { return FScrollBars; }
  void SetScrollBars(TLuScrollBars scrollBars);
  TLuEmbeddedScrollBar* HorzScrollBar() const { return FHorzBar; }
  TLuEmbeddedScrollBar* VertScrollBar() const { return FVertBar; }
  int GetScrollPos(int bar) const;
  void SetScrollPos(int bar, int position, bool redraw);
  void GetScrollRange(int bar, int& min, int& max) const;
  void SetScrollRange(int bar, int min, int max, bool redraw);
  bool GetScrollInfo(int bar, SCROLLINFO& info) const;
  void SetScrollInfo(int bar, const SCROLLINFO& info, bool redraw);

  // --- state
  bool Hovered() const { return FHovered; }
  bool FocusFlag() const { return FFocusFlag; }
  TSize CachedSize() const { return {FCachedWidth, FCachedHeight}; }
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  void SetBounds(int left, int top, int width, int height) override;
  void Dispatch(TMessage& message) override;

protected:
  // The face; the base fills the border rectangle with Color unless Transparent.
  virtual void PaintBuffer();
  virtual void PaintBorder();
  // Makes an embedded bar owned by this control (a plain toolkit bar here).
  virtual TLuEmbeddedScrollBar* CreateScrollBar();
  virtual int GetScrollBarHeight() const;
  // The border's geometry changed; for descendants.
  virtual void BorderChanged() {}
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void HasFocus();
  virtual void KillFocus();

  void Loaded() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Paint() override;
  void Notification(TComponent* component, TOperation operation) override;

  // What the parent shows under the control, into `dc` (the paint target).
  void PaintOwnerBackground(TDC& dc);
  void InitScrollBars();
  void UpdateScrollBars();
  // Repaint after a settings change, except while loading.
  void SettingsChanged();

private:
  TLuEmbeddedScrollBar* MakeBar(TScrollBarKind kind);
  TLuEmbeddedScrollBar* Bar(int bar) const;
  void DoHScroll(TObject* sender, TLuScrollCode code, int& position);
  void DoVScroll(TObject* sender, TLuScrollCode code, int& position);
  void PaintLayers(TDC& dc);
  void WMEraseBkgnd(TMessage& message);
  void WMWindowPosChanging(TMessage& message);
  void BorderSettingChanged();

  TLuPaintSettings FPaint;
  bool FFocusFlag = false;
  bool FHovered = false;
  TLuEmbeddedScrollBar* FHorzBar = nullptr;
  TLuEmbeddedScrollBar* FVertBar = nullptr;
  TLuScrollBars FScrollBars = kssNone;
  int FBorderWidth = 0;
  TLuBevelCut FBevelInner = kbvLowered;
  TLuBevelCut FBevelOuter = kbvLowered;
  TLuBevelSides FBevelSides = AllBevelSides;
  TLuBevelKind FBevelKind = kbkNone;
  int FBevelWidth = 0;
  int FCachedWidth = 100;
  int FCachedHeight = 30;
};
