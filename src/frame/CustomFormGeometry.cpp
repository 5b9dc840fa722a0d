// TLuCustomForm: the frame's geometry (client bounds, hit test, size limits,
// the rectangles of the maximised, minimised and rolled-up states, shape).
#include "frame/CustomForm.h"

#include "platform/win/SystemMetrics.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowStyles.h"

#include <algorithm>

// Derives the frame's rectangles from its frame size, border style, icons, window state and
// metrics, which Shape bundles for the classic layout functions, and answers the window system's
// client-area, hit-test and size-limit questions with them. WMWindowPosChanging clamps each
// proposed size and records the new window and frame size. WMNCCalcSize lays the client area into
// that size, and ChangeSize turns the frame size into the window's region. The maximised,
// minimised and rolled-up rectangles feed MoveWindow, which sets the bounds and paints what they
// uncover at once.
TFrameShape TLuCustomForm::Shape() const {
  return {.FrameSize = FFrameSize, .BorderStyle = FBorderStyle, .BorderIcons = FBorderIcons,
          .WindowState = FWindowState, .Metrics = FMetrics};
}

// Virtual like the other layout queries, so a subclass can lay the frame out without the classic
// functions.
TRect TLuCustomForm::GetClientBounds() { return ClassicClientBounds(Shape()); }

TRect TLuCustomForm::GetCaptionButtonRect(TLuBorderIcon icon) { return ClassicCaptionButtonRect(Shape(), icon); }

TLuHitTest TLuCustomForm::GetHitTest(int x, int y) { return ClassicHitTest(Shape(), {x, y}); }

// Example: a window at (100, 50) and a screen point (130, 60) give (30, 10). With no handle, or
// when GetWindowRect fails, the point comes back unchanged.
TPoint TLuCustomForm::NormalizePoint(TPoint screen) const {
  TRect window;
  if (TCustomForm* form = OwnerForm(); form && form->HandleAllocated() && GetWindowRect(form->Handle(), window))
    return screen - window.TopLeft();
  return screen;
}

TRect TLuCustomForm::GetParentRect() const {
  TCustomForm* form = OwnerForm();
  const HWND window = form ? form->HandleIfAllocated() : 0;
  // A parented form gets the parent's client area in the parent's own coordinates, starting at 0,
  // 0.
  if (form && form->Parent() && form->Parent()->HandleAllocated()) {
    TRect client;
    ::GetClientRect(form->Parent()->Handle(), client);
    return client;
  }
  MONITORINFO info;
  // Uses the monitor nearest the window, else the primary one; if its info cannot be read, the
  // primary screen size is used.
  HMONITOR monitor = window ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST) : 0;
  if (!monitor) monitor = MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
  if (!GetMonitorInfo(monitor, info)) return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return FStayOnTop ? info.rcMonitor : info.rcWork;
}

TRect TLuCustomForm::GetMaximizedRect() {
  TRect area = GetParentRect();
  // The left client offset is used on all four sides. Example: a work area {0, 0, 1920, 1040} with
  // a 4-pixel border gives {-4, -4, 1924, 1044}, so the borders sit outside the area.
  const int border = GetClientBounds().Left;
  return {area.Left - border, area.Top - border, area.Right + border, area.Bottom + border};
}

TRect TLuCustomForm::GetMinimizedRect() {
  const TRect client = GetClientBounds();
  // Caption plus bottom border. Example: client top 30, frame height 300 and client bottom 296
  // give 34.
  const int height = client.Top + (FFrameSize.cy - client.Bottom);
  const int bottom = GetParentRect().Bottom;
  return {0, bottom - height, GetSystemMetrics(SM_CXMINIMIZED), bottom};
}

TRect TLuCustomForm::GetRollupRect() {
  const TRect client = GetClientBounds();
  // Full frame width at the form's current position, with the same caption-plus-border height; the
  // shadow strip is left out.
  TRect rect{0, 0, FFrameSize.cx, client.Top + FFrameSize.cy - client.Bottom};
  if (TCustomForm* form = OwnerForm()) rect = rect.Offset(form->GetLeft(), form->GetTop());
  return rect;
}

TPoint TLuCustomForm::GetMinTrackSize() {
  TPoint size{150, 40};
  // A zero constraint means no limit and keeps the 150x40 default.
  if (FConstraints->GetMinWidth()) size.X = FConstraints->GetMinWidth();
  if (FConstraints->GetMinHeight()) size.Y = FConstraints->GetMinHeight();
  return size;
}

TPoint TLuCustomForm::GetMaxTrackSize() {
  const TRect maximized = GetMaximizedRect();
  TPoint size{maximized.Width(), maximized.Height()};
  // A zero constraint leaves the maximised size as the limit.
  if (FConstraints->GetMaxWidth()) size.X = FConstraints->GetMaxWidth();
  if (FConstraints->GetMaxHeight()) size.Y = FConstraints->GetMaxHeight();
  return size;
}

TRegion TLuCustomForm::GetRegion() { return TRegion(TRect{0, 0, FFrameSize.cx, FFrameSize.cy}); }

void TLuCustomForm::ChangeSize() {
  // The persistent buffer takes the window size, shadow included.
  if (FPerformance == ksfpPersistentBuffer) FPersistentBuffer.SetSize(FWindowSize.cx, FWindowSize.cy);
  TCustomForm* form = OwnerForm();
  if (form && form->HandleAllocated()) {
    DisableDrawing();
    // The guard turns drawing back on however the block is left.
    struct TEnable {
      TLuCustomForm& Frame;
      ~TEnable() { Frame.EnableDrawing(); }
    } enable{*this};
    TRegion shape = GetRegion();
    // Example: a 395x295 frame with a 5-pixel shadow joins {0, 0, 395, 295} and {5, 5, 400, 300},
    // leaving out the 5x5 top-right and bottom-left corners.
    if (FShadow->GetEnabled() && FWindowState != kwsMaximized)
      shape = shape.Union(GetRegion().Offset(FShadow->GetSize(), FShadow->GetSize()));
    SetWindowRgn(form->Handle(), &shape, true);
  }
  // OnResize fires even when the form has no handle.
  OnResize(this);
}

void TLuCustomForm::MoveWindow(int dx, int dy) {
  if (TCustomForm* form = OwnerForm())
    MoveWindow(TRect{form->GetLeft() + dx, form->GetTop() + dy, form->GetLeft() + dx + FWindowSize.cx,
                     form->GetTop() + dy + FWindowSize.cy});
}

void TLuCustomForm::MoveWindow(const TRect& bounds) {
  TCustomForm* form = OwnerForm();
  if (!form) return;
  form->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  MSG msg;
  while (PeekMessage(msg, 0, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessage(msg);
}

// The client rectangle within the proposed window rectangle. The window
// size recorded by WM_WINDOWPOSCHANGING is the one the frame is laid out in.
void TLuCustomForm::WMNCCalcSize(TMessage& message) {
  // Always taken over with result 0, so the client rectangle is exactly what is computed here.
  MessageHandled();
  message.Result = 0;
  const TRect bounds = GetClientBounds();
  auto place = [&](TRect& r) {
    const TRect window = r;
    r.Left = window.Left + bounds.Left;
    r.Top = window.Top + bounds.Top;
    // This comes to window.Left + bounds.Right (and Top + Bottom below), with the max keeping the
    // width and height from going negative. Example: window {100, 100, 500, 400} and bounds {4,
    // 30, 391, 291} give {104, 130, 491, 391}.
    r.Right = std::max(r.Left, window.Right - (window.Width() - bounds.Right));
    r.Bottom = std::max(r.Top, window.Bottom - (window.Height() - bounds.Bottom));
  };
  // A zero WParam means LParam points to one rectangle only.
  if (!message.WParam) return place(*reinterpret_cast<TRect*>(message.LParam));
  auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(message.LParam);
  TRect& r = params->rgrc[0];
  place(r);
  // The second rectangle is given the same client rectangle.
  params->rgrc[1] = r;
}

void TLuCustomForm::WMNCHitTest(TMessage& message) {
  MessageHandled();
  const TPoint screen{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
  const TPoint p = NormalizePoint(screen);
  // The frame's hit code becomes the platform's, with the move and size settings and the window
  // state passed along.
  message.Result = PlatformHitCode(GetHitTest(p.X, p.Y), {.Moveable = FDragging->GetMoveable(),
                                                          .Sizeable = FDragging->GetSizeable(),
                                                          .WindowState = FWindowState});
}

void TLuCustomForm::WMWindowPosChanging(TMessage& message) {
  MessageHandled();
  message.Result = 0;
  auto* pos = reinterpret_cast<WINDOWPOS*>(message.LParam);
  const UINT f = pos->flags;
  // When both flags are set there is no size or position to check.
  if ((f & (SWP_NOSIZE | SWP_NOMOVE)) == (SWP_NOSIZE | SWP_NOMOVE)) return;
  const TPoint most = GetMaxTrackSize();
  pos->cx = std::min(pos->cx, most.X);
  pos->cy = std::min(pos->cy, most.Y);
  // The rolled-up and minimised rectangles are shorter than the minimum. Example: a rollup height
  // of 34 stays below the default 40.
  if (FWindowState != kwsRollup && FWindowState != kwsMinimized) {
    const TPoint least = GetMinTrackSize();
    pos->cx = std::max(pos->cx, least.X);
    pos->cy = std::max(pos->cy, least.Y);
  }
  // Compared with the window size, not the frame size: with a shadow the two
  // differ, and a new size equal to the old frame size is still a change.
  const bool sizeChanged = !(f & (SWP_NOSIZE | SWP_FRAMECHANGED)) &&
                           (pos->cx != FWindowSize.cx || pos->cy != FWindowSize.cy);
  if (sizeChanged) {
    FWindowSize = {pos->cx, pos->cy};
    const int shadow = FShadow->GetEnabled() && FWindowState != kwsMaximized ? FShadow->GetSize() : 0;
    FFrameSize = {FWindowSize.cx - shadow, FWindowSize.cy - shadow};
  }
  // A frame change repaints the non-client area at once; a size change then reshapes the window.
  if (f & SWP_FRAMECHANGED) UpdateNonClientArea();
  if (sizeChanged) ChangeSize();
}
