// TLuCustomForm: the frame component that takes over the whole non-client
// area of the form that owns it. It hooks the form's window (TLuHook) and
// answers the non-client protocol itself: where the client area lies
// (WM_NCCALCSIZE), what a point means (WM_NCHITTEST), the size limits and the
// window's shape (WM_WINDOWPOSCHANGING), and it paints the caption, borders
// and caption buttons (WM_NCPAINT) and the client background
// (WM_ERASEBKGND) through one of four buffering modes.
//
// All geometry is in window coordinates (the window's top-left is 0, 0) and
// measured in the frame size: the window size less the shadow strip right
// and below when a shadow is shown. Without a skin the frame is laid out from
// the system metrics and drawn in the classic look (FrameGeometry.h,
// CustomFormPaint.cpp); TLuSkinForm lays it out and draws it from a skin.
//
// Presses on caption buttons are handled here (press, hold, release over the
// same button runs its operation); presses on the caption and the edges go
// on to the window system's move and size loop.
#pragma once

#include "frame/FrameGeometry.h"
#include "frame/FrameSettings.h"
#include "frame/MenuItem.h"

#include "controls/Blending.h"
#include "controls/Hook.h"
#include "draw/LuBitmap.h"

#include "platform/forms/Form.h"
#include "platform/gfx/Region.h"

#include <memory>
#include <optional>
#include <string>

// Puts the caption style back (WParam 13) and repaints the frame.
constexpr UINT WM_UPDATENONCLIENTAREA = 1389;
// Paints the whole window image into a foreign context: WParam packs the
// offset (x low, y high, both signed 16-bit), LParam is the HDC.
constexpr UINT CM_PAINTTOBITMAP = 0xB1C8;

class TLuCustomForm : public TLuHook, public TLuWindowFrame {
  DECLARE_CLASS(TLuCustomForm, TLuHook)

public:
  explicit TLuCustomForm(TComponent* owner);
  ~TLuCustomForm() override;

  // --- published
  TLuBlending* GetBlending() const { return FBlending.get(); }
  void SetBlending(TLuBlending* value) { FBlending->Assign(value); }
  TLuBorderIcons GetBorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TLuBorderIcons icons);
  TLuBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TLuBorderStyle style);
  const std::u16string& GetCaption() const { return FCaption; }
  // Sets the owner form's text, which comes back here through WM_SETTEXT.
  void SetCaption(const std::u16string& caption);
  TLuDragging* GetDragging() const { return FDragging.get(); }
  void SetDragging(TLuDragging* value) { FDragging->Assign(value); }
  TLuGravitation* GetGravitation() const { return FGravitation.get(); }
  void SetGravitation(TLuGravitation* value) { FGravitation->Assign(value); }
  TLuFormConstraints* GetConstraints() const { return FConstraints.get(); }
  // Copies the limits and grows the form at once to a minimum it falls below.
  void SetConstraints(TLuFormConstraints* value);
  bool GetMinimizeApplication() const { return FMinimizeApplication; }
  void SetMinimizeApplication(bool value) { FMinimizeApplication = value; }
  TLuFormPerformance GetPerformance() const { return FPerformance; }
  // Takes effect at the next paint (the persistent buffer at the next size change).
  void SetPerformance(TLuFormPerformance performance) { FPerformance = performance; }
  TLuShadow* GetShadow() const { return FShadow.get(); }
  void SetShadow(TLuShadow* value) { FShadow->Assign(value); }
  bool GetStayOnTop() const { return FStayOnTop; }
  void SetStayOnTop(bool value) { FStayOnTop = value; }
  bool GetStretchBackground() const { return FStretchBackground; }
  void SetStretchBackground(bool value) { FStretchBackground = value; }
  TLuWindowState GetWindowState() const { return FWindowState; }
  void SetWindowState(TLuWindowState state);

  TNotifyEvent OnCreate, OnPaint, OnClose, OnMinimize, OnMaximize, OnRollup, OnMinToTray, OnResize;

  // --- geometry
  virtual void ChangeSize();
  // The frame's shape at the current frame size.
  virtual TRegion GetRegion();
  virtual TRect GetCaptionButtonRect(TLuBorderIcon icon);
  virtual TRect GetClientBounds();
  TRect GetClientRect() {
    const TRect bounds = GetClientBounds();
    return bounds.Offset(-bounds.Left, -bounds.Top);
  }
  virtual TRect GetRollupRect();
  virtual TRect GetMinimizedRect();
  virtual TRect GetMaximizedRect();
  virtual TPoint GetMaxTrackSize();
  virtual TPoint GetMinTrackSize();
  virtual TLuHitTest GetHitTest(int x, int y);
  TPoint NormalizePoint(TPoint screen) const;
  // The parent window's client area, else the monitor's work area (the
  // whole monitor when StayOnTop).
  TRect GetParentRect() const;
  // Sets the form's bounds, then paints what that uncovered at once.
  void MoveWindow(int dx, int dy);
  void MoveWindow(const TRect& bounds);
  TSize WindowSize() const { return FWindowSize; }
  TSize FrameSize() const { return FFrameSize; }
  // The window is active, as WM_NCACTIVATE last said.
  bool FormActive() const { return FFormActive; }
  // Re-applies shape, client area and paint after a state or skin change.
  void Update();

  // --- painting
  // Repaints the whole non-client area now.
  void UpdateNonClientArea();
  virtual void PaintNonClientArea(TDC& canvas);
  virtual void PaintClientArea(TDC& canvas);
  void DrawCaption(TDC& canvas);
  void DrawCaptionButton(TDC& canvas, const TRect& rect, bool hot, bool pressed, TLuBorderIcon icon);
  // Repaints one rectangle of the client background at once.
  void InvalidateRect(const TRect& rect);
  void InvalidateNow();
  void DisableDrawing() { FDrawingEnabled = false; }
  void EnableDrawing() { FDrawingEnabled = true; }
  bool DrawingEnabled() const { return FDrawingEnabled; }
  // The canvas OnPaint handlers draw on (origin at the client's top-left); null outside a paint.
  TDC* PaintCanvas() const { return FPaintCanvas; }
  TLuHitTest HoverCode() const { return FHoverCode; }
  TLuHitTest DownCode() const { return FDownCode; }

  // --- system menu
  virtual TLuCustomItem* CreateMenuItem(TComponent* owner);
  // Rebuilds the default system menu for the current state and icons.
  void CreateSysMenu();
  // The default menu last built; null before the first.
  TLuCustomItem* SysMenuRoot() const { return FSysMenuRoot; }
  // Runs the window operation whose caption the clicked item carries.
  void DoSysMenu(TObject* sender);

  // --- window operations
  TLuBorderIcons BorderIcons() const override { return FBorderIcons; }
  void Close() override;
  void Help() override;
  void Minimize() override;
  void Maximize() override;
  void Restore() override;
  void Rollup() override;
  void MinToTray() override;
  void SysMenu() override;
  void CustomAction(TLuSkinObject*) override {}

  void Dispatch(TMessage& message) override;
  void DoAfterMessage(TMessage& message, bool& handled) override;

protected:
  void Loaded() override;
  TCustomForm* OwnerForm() const { return dynamic_cast<TCustomForm*>(Owner()); }
  TFrameShape Shape() const;
  // Press, move and release in the non-client area, window coordinates.
  virtual bool NCMouseDown(TPoint point);
  virtual void NCMouseMove(TPoint point);
  virtual void NCMouseUp(TPoint point);
  // The pointer left the window's frame (WM_NCMOUSELEAVE): hover looks clear.
  virtual void MouseLeftFrame();
  // The client background onto `canvas` (origin at the client's top-left).
  void PaintBackground(TDC& canvas);
  bool Loading() const { return ComponentState().Contains(csLoading); }
  bool LeftHeld() const { return FLeftHeld; }

private:
  void AttachToForm();
  void WMNCCalcSize(TMessage& message);
  void WMNCHitTest(TMessage& message);
  void WMWindowPosChanging(TMessage& message);
  void WMNCActivate(TMessage& message);
  void WMEraseBkgnd(TMessage& message);
  void WMSysCommand(TMessage& message);
  void CMPaintToBitmap(TMessage& message);
  void CaptionTextChanged();
  void ButtonPressed(TMessage& message);
  void ButtonMoved(TMessage& message);
  void ButtonReleased(TMessage& message);
  void RunButton(TLuHitTest hit);
  void PaintNonClientTo(TDC& target);
  TLuBitmap& PaintBuffer(std::optional<TLuBitmap>& temporary);
  void EraseThrough(TDC* dc, const TRect* partial);
  void EnterState(TLuWindowState state);
  void PaintCaptionBand(TDC& canvas, const TRect& band);
  void DrawCaptionButtons(TDC& canvas);

  std::unique_ptr<TLuBlending> FBlending;
  std::unique_ptr<TLuShadow> FShadow;
  std::unique_ptr<TLuGravitation> FGravitation;
  std::unique_ptr<TLuDragging> FDragging;
  std::unique_ptr<TLuFormConstraints> FConstraints;
  TLuBorderIcons FBorderIcons = AllButHelpIcons;
  TLuBorderStyle FBorderStyle = kbsStandard;
  std::u16string FCaption;
  std::u16string FLastText;
  bool FMinimizeApplication = true;
  TLuFormPerformance FPerformance = ksfpNoBuffer;
  bool FStayOnTop = false;
  bool FStretchBackground = false;
  TLuWindowState FWindowState = kwsNormal;
  TRect FNormalBounds;  // where Restore puts the window back

  TSize FWindowSize;
  TSize FFrameSize;
  TFrameMetrics FMetrics;
  bool FFormActive = false;
  bool FDrawingEnabled = true;
  TLuHitTest FDownCode = khtClient;
  TLuHitTest FHoverCode = khtClient;
  bool FLeftHeld = false;
  TLuBitmap FPersistentBuffer;
  TDC* FPaintCanvas = nullptr;
  TLuCustomItem* FSysMenuRoot = nullptr;  // owned (component owner: this)
  TPoint FSysMenuPos;
};
