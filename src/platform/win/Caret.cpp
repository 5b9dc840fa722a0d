/*
 * Keeps the caret's owner, place, size and two counters, hides and suspensions; it is drawn only
 * when both counters are zero. Drawing inverts the caret rectangle, so a second inversion erases
 * it. FDrawn records whether the pixels are inverted now, and SetDrawn inverts only when that
 * changes. The system timer calls Blink to toggle it.
 */
#include "platform/win/Caret.h"

#include "platform/gfx/DC.h"
#include "platform/win/FocusManager.h"
#include "platform/win/WindowPainter.h"
#include "platform/win/WindowSystem.h"

bool TCaret::Create(HWND window, int width, int height) {
  if (FSystem.Find(window) == nullptr) return false;
  // Erases and stops any earlier caret before taking the new window.
  Destroy();
  FWindow = window;
  FSize = {width > 0 ? width : 1, height > 0 ? height : 1};
  FPos = {0, 0};
  // Starts hidden: the first Show brings the count to 0.
  FHideCount = 1;
  FSuspended = 0;
  FDrawn = false;
  FTimer = FSystem.Timers().SetSystem(FBlinkTime, FSystem.Now(), [this] { Blink(); });
  UpdateTextInput();
  return true;
}

bool TCaret::Destroy() {
  if (FWindow == 0) return false;
  SetDrawn(false);
  FSystem.Timers().KillSystem(FTimer);
  FWindow = 0;
  return true;
}

bool TCaret::SetPos(int x, int y) {
  if (FWindow == 0) return false;
  SetDrawn(false);
  FPos = {x, y};
  // Drawn at the new place at once and the blink restarted, so it shows for a full period before
  // going off.
  if (IsVisible()) {
    SetDrawn(true);
    RestartBlink();
  }
  UpdateTextInput();
  return true;
}

bool TCaret::GetPos(TPoint& point) const {
  if (FWindow == 0) return false;
  point = FPos;
  return true;
}

bool TCaret::Show(HWND window) {
  if (FWindow == 0 || (window != 0 && window != FWindow)) return false;
  // Counts only down to 0, so an extra Show builds no credit. Example: Create (1), Hide (2), Show
  // (1), Show (0) draws it.
  if (FHideCount > 0 && --FHideCount == 0 && IsVisible()) {
    SetDrawn(true);
    RestartBlink();
  }
  return true;
}

bool TCaret::Hide(HWND window) {
  if (FWindow == 0 || (window != 0 && window != FWindow)) return false;
  ++FHideCount;
  SetDrawn(false);
  return true;
}

bool TCaret::SetBlinkTime(UINT ms) {
  if (ms == 0) return false;
  FBlinkTime = ms;
  if (FWindow != 0) RestartBlink();
  return true;
}

void TCaret::SuspendFor(HWND window) {
  if (window != FWindow || FWindow == 0) return;
  SetDrawn(false);
  // Counted, so nested paints of the owner resume only at the outermost ResumeFor.
  ++FSuspended;
}

void TCaret::ResumeFor(HWND window) {
  if (window != FWindow || FWindow == 0 || FSuspended == 0) return;
  if (--FSuspended == 0 && IsVisible()) SetDrawn(true);
}

void TCaret::Forget(HWND window) {
  if (window != FWindow || FWindow == 0) return;
  FDrawn = false;  // the pixels go with the window
  FSystem.Timers().KillSystem(FTimer);
  FWindow = 0;
}

void TCaret::UpdateTextInput() {
  const TWindow* w = FSystem.Find(FWindow);
  // Only the window with the focus reports a text-input spot.
  if (w == nullptr || FSystem.Focus().GetFocus() != FWindow) return;
  const TPoint origin = FSystem.Tree().ClientScreenOrigin(*w);
  FSystem.Display().StartTextInput(TRect::FromSize(FPos.X, FPos.Y, FSize.cx, FSize.cy).Offset(origin));
}

void TCaret::RestartBlink() { FSystem.Timers().ResetSystem(FTimer, FBlinkTime, FSystem.Now()); }

void TCaret::Blink() {
  if (IsVisible()) SetDrawn(!FDrawn);
}

void TCaret::SetDrawn(bool drawn) {
  if (FDrawn == drawn) return;
  Invert();
  FDrawn = drawn;
}

void TCaret::Invert() {
  TWindow* w = FSystem.Find(FWindow);
  if (w == nullptr) return;
  TWindow& root = FSystem.Tree().Root(*w);
  if (!root.Surface) return;
  TWindowPainter& painter = FSystem.Painter();
  const TPoint origin = FSystem.Tree().SurfaceOrigin(*w) + w->Client.TopLeft();
  const TRect caret = TRect::FromSize(FPos.X, FPos.Y, FSize.cx, FSize.cy);
  // Limited to the window's visible region, so inverting never touches a covering window; the same
  // area is marked dirty for the screen.
  const TRegion area = painter.VisibleRegion(*w, false).Intersect(TRegion(caret.Offset(origin)));
  TDC dc(*root.Surface, origin, area, TPixelAccess::ThroughCalls);
  dc.InvertRect(caret);
  painter.MarkDirty(root.Handle, area);
}
