#include "controls/CustomMemo.h"

#include "controls/Dressing.h"
#include "draw/CanvasHelpers.h"
#include "draw/LuBitmap.h"

#include "platform/forms/ControlMessages.h"
#include "platform/framework/Published.h"
#include "platform/gfx/Blit.h"
#include "platform/win/WinApi.h"

DEFINE_CLASS(TLuCustomMemo)

TLuCustomMemo::TLuCustomMemo(TComponent* owner) : TLuCustomMemo(owner, nullptr) {}

TLuCustomMemo::TLuCustomMemo(TComponent* owner, const TLuScrollBarFactory& factory)
    : TMemo(owner), FScrollBars(std::make_unique<TLuSubScrollBar>(this, factory)) {}

TLuCustomMemo::~TLuCustomMemo() {
  FScrollBars->SetControl(nullptr);
  FScrollBars.reset();
}

void TLuCustomMemo::SetParent(TWinControl* parent) {
  inherited::SetParent(parent);
  if (FScrollBars) FScrollBars->SetParent(parent);
}

void TLuCustomMemo::Change() {
  DoPaint();
  inherited::Change();
}

void TLuCustomMemo::DoPaint() {
  if (!Parent() || !HandleAllocated() || FPainting || GetWidth() <= 0 || GetHeight() <= 0) return;
  FPainting = true;
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } done{FPainting};
  TLuBitmap buffer;
  buffer.SetSize(GetWidth(), GetHeight());
  Perform(CM_PAINTTOCONTEXT, WPARAM(buffer.DC()));
  TPoint origin = ClientOrigin(Handle());
  TRect client = ClientRect();
  HDC dc = GetDC(Handle());
  if (!dc) return;
  BitBlt(*dc, 0, 0, client.Width(), client.Height(), *buffer.DC(), origin.X, origin.Y, SRCCOPY);
  ReleaseDC(Handle(), dc);
}

void TLuCustomMemo::PaintBuffer(TDC& dc, const TRect& rect) { FillRect(dc, rect, GetColor()); }

void TLuCustomMemo::PaintBorder(TDC& dc, const TRect& rect) { PaintClassicDressBorder(dc, rect); }

void TLuCustomMemo::WndProc(TMessage& message) {
  if (FScrollBars) FScrollBars->SubWndProc(message);
  inherited::WndProc(message);
}

void TLuCustomMemo::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      inherited::Dispatch(message);
      // Only a paint of the window itself; one into a given context is a render already.
      if (message.WParam == 0) DoPaint();
      return;
    case WM_ERASEBKGND:
      if (auto dc = reinterpret_cast<TDC*>(message.WParam)) {
        PaintBuffer(*dc, DressEraseRect({GetWidth(), GetHeight()}));
        message.Result = 1;
        return;
      }
      break;
    case WM_NCPAINT:
      inherited::Dispatch(message);
      PaintDressNonClient(*this, GetBorderStyle() == bsNone, [this](TDC& dc, const TRect& r) { PaintBorder(dc, r); });
      message.Result = 0;
      return;
    case CM_ENABLEDCHANGED:  // the border shows the state too
      inherited::Dispatch(message);
      return RedrawDressed(*this);
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      inherited::Dispatch(message);
      FHovered = message.Msg == CM_MOUSEENTER;
      return FHovered ? MouseEnter() : MouseLeave();
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC:
      inherited::Dispatch(message);
      reinterpret_cast<TDC*>(message.WParam)->SetBkMode(TRANSPARENT);
      return;
  }
  inherited::Dispatch(message);
}
