// TLuCustomForm: painting the non-client area and the client background
// through the buffering modes, and the classic look of caption and buttons.
//
// With a buffer the frame is painted whole into it and then copied to the
// window as four strips around the client area, so the client area itself
// is never copied. Without one it is painted straight into the window, but
// the caption band is still made off-screen in one piece and copied, so it
// never shows half painted.
#include "frame/CustomForm.h"

#include "controls/OwnerBackground.h"
#include "controls/SharedBuffer.h"
#include "draw/CanvasHelpers.h"

#include "platform/gfx/SystemColors.h"
#include "platform/gfx/TextFormat.h"
#include "platform/win/FrameControls.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/WinApi.h"

#include <array>
#include <optional>

namespace {

// A window context released on every way out.
class TWindowContext {
public:
  // With `whole` set the context comes from GetWindowDC and covers the whole window, frame
  // included; otherwise GetDC gives the client area only. If no context is obtained FDC stays
  // null, the destructor releases nothing, and callers must check DC() before drawing.
  TWindowContext(HWND window, bool whole) : FWindow(window), FDC(whole ? GetWindowDC(window) : GetDC(window)) {}
  ~TWindowContext() {
    if (FDC) ReleaseDC(FWindow, FDC);
  }
  TWindowContext(const TWindowContext&) = delete;
  TWindowContext& operator=(const TWindowContext&) = delete;
  TDC* DC() const { return FDC; }

private:
  HWND FWindow;
  TDC* FDC;
};

// The caption fonts of the platform's non-client metrics.
HFONT CaptionFont(bool small) {
  // Each call reads the current non-client metrics and creates a new font object: the small
  // caption font for tool windows, the regular caption font otherwise.
  NONCLIENTMETRICS metrics;
  SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  return CreateFontIndirect(small ? metrics.lfSmCaptionFont : metrics.lfCaptionFont);
}

// Moves the left and right sides inward by dx and the top and bottom by dy; for example
// {0,0,100,30} shrunk by 2,2 gives {2,2,98,28}.
TRect Shrunk(const TRect& r, int dx, int dy) { return {r.Left + dx, r.Top + dy, r.Right - dx, r.Bottom - dy}; }

}  // namespace

// --- the non-client area

void TLuCustomForm::UpdateNonClientArea() {
  TCustomForm* form = OwnerForm();
  if (!form || !form->HandleAllocated() || !FDrawingEnabled) return;
  const TRect client = GetClientBounds();
  // When the client area starts at the window's origin and the shadow is off, nothing is painted.
  if (client.TopLeft() == TPoint{0, 0} && !FShadow->GetEnabled()) return;
  // A zero or negative window size leaves nothing to paint and no bitmap size to use.
  if (FWindowSize.cx <= 0 || FWindowSize.cy <= 0) return;

  TWindowContext window(form->Handle(), true);
  if (!window.DC()) return;
  // Any buffer mode, blending or shadow sends the frame through a buffer. Otherwise it is painted
  // straight into the window context, where PaintNonClientTo clips out the client area.
  const bool buffered = FPerformance != ksfpNoBuffer || FBlending->GetEnabled() || FShadow->GetEnabled();
  if (!buffered) return PaintNonClientTo(*window.DC());

  // `temporary` must outlive the strip copies below, because PaintBuffer may hand back a bitmap
  // that lives in it.
  std::optional<TLuBitmap> temporary;
  TLuBitmap* buffer = &PaintBuffer(temporary);
  PaintNonClientTo(*buffer->DC());
  const int w = FWindowSize.cx, h = FWindowSize.cy;
  // The four strips together cover everything outside the client area without overlap. For a
  // 200×150 window with client {4,30,196,146} they are top {0,0,200,30}, bottom {4,146,196,150},
  // left {0,30,4,150} and right {196,30,200,150}.
  const std::array<TRect, 4> strips{{{0, 0, w, client.Top},
                                     {client.Left, client.Bottom, client.Right, h},
                                     {0, client.Top, client.Left, h},
                                     {client.Right, client.Top, w, h}}};
  // The buffer is in window coordinates, so each strip is copied to its own position. Empty
  // strips, such as a missing bottom border, are skipped.
  for (const TRect& strip : strips)
    if (!strip.IsEmpty()) buffer->Draw(*window.DC(), strip.Left, strip.Top, strip, false);
}

// The buffer of the current mode; `temporary` holds a per-paint one (the
// double buffer, or any mode whose buffer cannot hold the whole window).
TLuBitmap& TLuCustomForm::PaintBuffer(std::optional<TLuBitmap>& temporary) {
  const int w = FWindowSize.cx, h = FWindowSize.cy;
  // A shared buffer smaller than the window in either dimension is not used, and the code falls
  // through to a temporary bitmap of exact size. The shared buffer is initialised before its size
  // is read.
  if (FPerformance == ksfpSharedBuffer) {
    InitSharedBuffer();
    if (SharedBuffer().Width() >= w && SharedBuffer().Height() >= h) return SharedBuffer();
  } else if (FPerformance == ksfpPersistentBuffer) {
    // The persistent buffer is resized only when its size differs, so repeated paints at one size
    // keep the same bitmap.
    if (FPersistentBuffer.Width() != w || FPersistentBuffer.Height() != h) FPersistentBuffer.SetSize(w, h);
    return FPersistentBuffer;
  }
  // Double-buffer and no-buffer modes, and an undersized shared buffer, all end here with a fresh
  // bitmap of the window's size.
  temporary.emplace().SetSize(w, h);
  return *temporary;
}

void TLuCustomForm::PaintNonClientTo(TDC& target) {
  // The saver undoes the clip change afterwards, so excluding the client area does not carry over
  // to later drawing on the same context.
  TDCStateSaver saver(target);
  target.ExcludeClipRect(GetClientBounds());
  PaintNonClientArea(target);
}

// Paints in window coordinates: a raised edge around the whole frame, button-face fill for the
// left, right and bottom borders, then the caption band above the client area.
void TLuCustomForm::PaintNonClientArea(TDC& canvas) {
  // Without a border and without a shadow there is nothing to paint.
  if (FBorderStyle == kbsNone && !FShadow->GetEnabled()) return;
  const TRect client = GetClientBounds();
  TRect r{0, 0, FFrameSize.cx, FFrameSize.cy};
  DrawEdge(canvas, r, EDGE_RAISED, BF_RECT);
  // After the edge is drawn, r is moved 2 pixels inward so the fills below start inside it.
  r = Shrunk(r, 2, 2);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  canvas.FillRect({r.Left, client.Top, client.Left, r.Bottom}, face);
  canvas.FillRect({client.Right, client.Top, r.Right, r.Bottom}, face);
  canvas.FillRect({r.Left, client.Bottom, r.Right, r.Bottom}, face);
  // The caption band runs from just inside the top edge down to the client's top.
  const TRect band{r.Left, r.Top, r.Right, client.Top};
  if (band.IsEmpty()) return;
  // In a buffer mode the canvas is already off-screen, so the band is painted in place. Without
  // one, the band is made in a bitmap first and copied in one step.
  if (FPerformance != ksfpNoBuffer) return PaintCaptionBand(canvas, band);
  TLuBitmap piece;
  // The piece is as wide as the frame and as tall as the client's top, so the band's window
  // coordinates fall inside it unchanged.
  piece.SetSize(FFrameSize.cx, client.Top);
  PaintCaptionBand(*piece.DC(), band);
  piece.Draw(canvas, band.Left, band.Top, band, false);
}

void TLuCustomForm::PaintCaptionBand(TDC& canvas, const TRect& band) {
  // The band is cleared to button face first, so the gradient, text and buttons from DrawCaption
  // lie on a fresh background.
  canvas.FillRect(band, GetSysColor(COLOR_BTNFACE));
  DrawCaption(canvas);
}

void TLuCustomForm::DrawCaption(TDC& canvas) {
  TDCStateSaver saver(canvas);
  const TRect client = GetClientBounds();
  // The caption gradient spans the client's width, from the bottom of the frame border down to the
  // client's top.
  const TRect caption{client.Left, FMetrics.FrameWidth, client.Right, client.Top};
  const bool tool = FBorderStyle == kbsToolWindow;
  canvas.SelectFont(CaptionFont(tool));

  // `room` is the text width left after the buttons. Tool windows reserve two small caption
  // heights. Other windows reserve one button height per shown icon, plus one more. For example,
  // Close, Minimize and Maximize with ButtonHeight 18 give buttons = 4, so 72 is taken off.
  int room = FFrameSize.cx - client.Left;
  if (tool) {
    room -= 2 * FMetrics.SmallCaptionHeight;
  } else {
    int buttons = 1;
    for (TLuBorderIcon icon : {kbiClose, kbiMaximize, kbiMinimize, kbiHelp, kbiRollup, kbiTray})
      buttons += FBorderIcons.Contains(icon) ? 1 : 0;
    room -= buttons * FMetrics.ButtonHeight;
  }
  // The caption is formatted against the computed room before anything is drawn.
  const std::u16string text = FormatStr(canvas, FCaption, room);

  const bool active = FFormActive;
  FillGradientRect(canvas, caption, TColor(GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION)), false,
                   TColor(GetSysColor(active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION)));
  canvas.SetTextColor(GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  canvas.SetBkMode(TRANSPARENT);
  TRect textRect = caption;
  // The system-menu icon takes a square as tall as the caption at its left, so the text starts
  // after it. Tool windows never show this icon.
  if (!tool && FBorderIcons.Contains(kbiSystemMenu)) textRect.Left += caption.Height();
  textRect = {textRect.Left + 2, textRect.Top, textRect.Right - 2, textRect.Bottom};
  canvas.DrawText(text, textRect, DT_VCENTER | DT_SINGLELINE);
  // The buttons are drawn last so they lie over the gradient and the text.
  DrawCaptionButtons(canvas);
}

void TLuCustomForm::DrawCaptionButtons(TDC& canvas) {
  auto draw = [&](TLuBorderIcon icon) {
    if (!FBorderIcons.Contains(icon)) return;
    const TLuHitTest code = HitTestOfIcon(icon);
    // A button shows pressed only while the left button is held, the press began on this button
    // and the pointer is still over it; the system-menu icon never shows pressed. A button is hot
    // when hovered with no button held.
    const bool pressed = FLeftHeld && FDownCode == code && FHoverCode == code && icon != kbiSystemMenu;
    const bool hot = FHoverCode == code && !FLeftHeld;
    DrawCaptionButton(canvas, GetCaptionButtonRect(icon), hot, pressed, icon);
  };
  draw(kbiClose);
  // Tool windows show only the close button.
  if (FBorderStyle == kbsToolWindow) return;
  for (TLuBorderIcon icon : {kbiSystemMenu, kbiMinimize, kbiMaximize, kbiRollup, kbiTray, kbiHelp}) draw(icon);
}

void TLuCustomForm::DrawCaptionButton(TDC& canvas, const TRect& rect, bool, bool pressed, TLuBorderIcon icon) {
  // An empty rectangle, or no owner form, draws nothing.
  if (!OwnerForm() || rect.IsEmpty()) return;
  const UINT push = pressed ? DFCS_PUSHED : 0;
  switch (icon) {
    case kbiClose: DrawFrameControl(canvas, rect, DFC_CAPTION, DFCS_CAPTIONCLOSE | push); return;
    case kbiHelp: DrawFrameControl(canvas, rect, DFC_CAPTION, DFCS_CAPTIONHELP | push); return;
    case kbiMinimize:
      DrawFrameControl(canvas, rect, DFC_CAPTION,
                       (FWindowState == kwsMinimized ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN) | push);
      return;
    case kbiMaximize:
      DrawFrameControl(canvas, rect, DFC_CAPTION,
                       (FWindowState == kwsMaximized ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX) | push);
      return;
    case kbiSystemMenu: {
      // The icon size is the small-icon width, or the caption-button width when that is 0. The
      // icon is centred; a 20×20 rectangle with size 16 puts it at offset 2,2.
      int size = GetSystemMetrics(SM_CXSMICON);
      if (size == 0) size = GetSystemMetrics(SM_CXSIZE);
      if (auto image = OwnerForm()->Icon().ImageFor({size, size}))
        canvas.DrawIconEx(rect.Left + (rect.Width() - size) / 2, rect.Top + (rect.Height() - size) / 2, *image, size,
                          size);
      return;
    }
    case kbiRollup: {
      DrawFrameControl(canvas, rect, DFC_BUTTON, DFCS_BUTTONPUSH | push);
      // The arrow sits inside the rectangle, 4 pixels in from the sides and 5 from the top and
      // bottom, and moves up-left by 1 when not pressed. For rect {0,0,20,18}: r is {4,5,16,13},
      // then {3,4,15,12}, with middle 9. The arrow points down while rolled up and up otherwise.
      TRect r = Shrunk(rect, 4, 5);
      if (!pressed) r = r.Offset(-1, -1);
      const int middle = r.Left + r.Width() / 2;
      const std::array<TPoint, 3> down{{{r.Left, r.Top}, {r.Right, r.Top}, {middle, r.Bottom}}};
      const std::array<TPoint, 3> up{{{r.Left, r.Bottom}, {r.Right, r.Bottom}, {middle, r.Top}}};
      FillPolygon(canvas, FWindowState == kwsRollup ? down : up, clBlack);
      return;
    }
    case kbiTray: {
      DrawFrameControl(canvas, rect, DFC_BUTTON, DFCS_BUTTONPUSH | push);
      // The tray mark is a filled black circle inset 5 pixels and lowered 2, moved one pixel right
      // and down when pressed. The saver puts back the pen and brush selected below.
      TRect r = Shrunk(rect, 5, 5).Offset(0, 2);
      if (pressed) r = r.Offset(1, 1);
      TDCStateSaver saver(canvas);
      canvas.SelectPen({PS_SOLID, 1, RGB(0, 0, 0)});
      canvas.SelectBrush({BS_SOLID, RGB(0, 0, 0)});
      canvas.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
      return;
    }
  }
}

// --- the client background

void TLuCustomForm::PaintClientArea(TDC& canvas) {
  TCustomForm* form = OwnerForm();
  if (!form) return;
  const TRect client = GetClientBounds();
  // The client background is filled from 0,0, so the canvas must already be in client coordinates.
  FillRect(canvas, {0, 0, client.Width(), client.Height()}, form->GetColor());
}

void TLuCustomForm::PaintBackground(TDC& canvas) {
  // While a loaded form has OnPaint, the handler draws instead of the plain fill. FPaintCanvas
  // points at this canvas during the call. TPut's destructor restores the previous pointer even if
  // the handler throws, so nested paints unwind correctly.
  if (OnPaint && !Loading()) {
    TDC* previous = FPaintCanvas;
    FPaintCanvas = &canvas;
    struct TPut {
      TDC*& Field;
      TDC* Value;
      ~TPut() { Field = Value; }
    } put{FPaintCanvas, previous};
    OnPaint(this);
    return;
  }
  PaintClientArea(canvas);
}

void TLuCustomForm::WMEraseBkgnd(TMessage& message) {
  MessageHandled();
  // A nonzero result tells the platform the background is erased. LParam may carry a request for
  // part of the area; a null request or the whole kind erases the full client area. WParam is the
  // context and may be null.
  message.Result = 1;
  const auto* request = reinterpret_cast<const TLuOwnerBackgroundRequest*>(message.LParam);
  std::optional<TRect> partial;
  if (request && request->Kind != OwnerBackgroundWhole)
    partial = TRect{request->Left, request->Top, request->Right, request->Bottom};
  EraseThrough(reinterpret_cast<TDC*>(message.WParam), partial ? &*partial : nullptr);
}

void TLuCustomForm::EraseThrough(TDC* dc, const TRect* partial) {
  TCustomForm* form = OwnerForm();
  if (!form || !form->HandleAllocated() || !FDrawingEnabled) return;
  std::optional<TWindowContext> fetched;
  // With no context given, the client context is fetched here and released when `fetched` goes out
  // of scope.
  if (!dc) dc = fetched.emplace(form->Handle(), false).DC();
  if (!dc) return;
  // With no buffer and no blending, the background is painted directly, clipped to the requested
  // part.
  if (FPerformance == ksfpNoBuffer && !FBlending->GetEnabled()) {
    TDCStateSaver saver(*dc);
    if (partial) dc->IntersectClipRect(*partial);
    return PaintBackground(*dc);
  }

  std::optional<TLuBitmap> temporary;
  TLuBitmap* buffer = &PaintBuffer(temporary);
  {
    // The whole background is painted into the buffer. The saver keeps any state the paint handler
    // changes from staying on the buffer's context.
    TDCStateSaver saver(*buffer->DC());
    PaintBackground(*buffer->DC());
  }
  const TRect client = GetClientBounds();
  const TRect area = partial ? *partial : TRect{0, 0, client.Width(), client.Height()};
  // The buffer holds client coordinates here, so only the requested area is copied, to the same
  // position.
  buffer->Draw(*dc, area.Left, area.Top, area, false);
}

void TLuCustomForm::InvalidateRect(const TRect& rect) {
  // The rectangle is clamped to the window size and erased at once through a fetched context, not
  // queued.
  const TRect r = rect.Intersect({0, 0, FWindowSize.cx, FWindowSize.cy});
  EraseThrough(nullptr, &r);
}

void TLuCustomForm::InvalidateNow() {
  TCustomForm* form = OwnerForm();
  if (!form || !form->HandleAllocated()) return;
  ::InvalidateRect(form->Handle(), nullptr, true);
  MSG msg;
  while (PeekMessage(msg, 0, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessage(msg);
}

void TLuCustomForm::CMPaintToBitmap(TMessage& message) {
  MessageHandled();
  auto* target = reinterpret_cast<TDC*>(message.LParam);
  message.Result = 0;
  if (!target) return;
  // WParam packs a signed 16-bit x in its low word and y in its high word; a high word of 0xFFFF
  // gives y = -1.
  const int x = int16_t(LOWORD(message.WParam)), y = int16_t(HIWORD(message.WParam));
  const bool wasActive = FFormActive;
  // The copy is painted as an active form. TPut restores the previous flag on every way out.
  FFormActive = true;
  struct TPut {
    bool& Field;
    bool Value;
    ~TPut() { Field = Value; }
  } put{FFormActive, wasActive};
  const TRect client = GetClientBounds();
  {
    TDCStateSaver saver(*target);
    // The frame is painted with the origin moved to x,y.
    target->OffsetViewportOrg(x, y);
    PaintNonClientArea(*target);
  }
  {
    TDCStateSaver saver(*target);
    // The client background is painted with its origin at the client's top-left inside the target,
    // clipped to the client size.
    target->OffsetViewportOrg(x + client.Left, y + client.Top);
    target->IntersectClipRect({0, 0, client.Width(), client.Height()});
    PaintBackground(*target);
  }
  message.Result = 1;
}
