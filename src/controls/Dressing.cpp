/*
 * Paints the dressed border onto the whole-window context and supplies the geometry and repaint
 * helpers the dressed controls share.
 */
#include "controls/Dressing.h"

#include "draw/CanvasHelpers.h"

#include "platform/win/WinApi.h"
#include "platform/win/WindowStyles.h"

void PaintClassicDressBorder(TDC& dc, const TRect& rect) {
  FillRect(dc, {rect.Right - 25, rect.Bottom - 25, rect.Right, rect.Bottom}, clBtnFace);
  DrawEdge(dc, rect, clBtnShadow, clBtnHighlight);
  DrawEdge(dc, rect.Inflate(-1, -1), cl3DDkShadow, clBtnFace);
}

void PaintSkinnedDressBorder(TDC& dc, TLuSkinObject& copy, const TRect& rect, bool enabled) {
  TLuSkinObject* frame = copy.FindObjectByName("Frame");
  if (!frame) frame = &copy;
  frame->SetState(enabled ? ssNormal : ssDisabled);
  frame->SetBoundsRect(rect);
  frame->Draw(dc);
}

TPoint ClientOrigin(HWND window) {
  TRect bounds;
  TPoint client;
  GetWindowRect(window, bounds);
  ClientToScreen(window, client);
  // Screen client origin minus screen window corner: a window at (100, 50) whose client starts at
  // (102, 52) gives (2, 2).
  return client - bounds.TopLeft();
}

void PaintDressNonClient(TWinControl& control, bool frameless,
                         const std::function<void(TDC& dc, const TRect& rect)>& paintBorder) {
  HWND window = control.Handle();
  TRect bounds;
  GetWindowRect(window, bounds);
  TRect r{0, 0, bounds.Width(), bounds.Height()};
  // A frameless 100 x 50 window gives r = (-2, -2, 102, 52), so the ring falls off the window.
  if (frameless) r = r.Inflate(2, 2);
  HDC dc = GetWindowDC(window);
  if (!dc) return;
  struct TRelease {
    HWND Window;
    HDC Dc;
    ~TRelease() { ReleaseDC(Window, Dc); }
  } release{window, dc};
  // Restores the context's state before the guard, declared earlier, releases it.
  TDCStateSaver saver(*dc);
  TRect client = control.ClientRect();
  // The client area is taken as starting 2 pixels inside r: (2, 2) with a frame, (0, 0) without.
  dc->ExcludeClipRect(TRect::FromSize(r.Left + 2, r.Top + 2, client.Width(), client.Height()));
  paintBorder(*dc, r);
}

void RedrawDressed(TWinControl& control) {
  control.Invalidate();
  if (control.HandleAllocated())
    RedrawWindow(control.Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
}
