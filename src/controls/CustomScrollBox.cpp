#include "controls/CustomScrollBox.h"

#include "controls/Dressing.h"
#include "draw/CanvasHelpers.h"

#include "platform/forms/ControlMessages.h"
#include "platform/framework/Published.h"

DEFINE_CLASS(TLuCustomScrollBox)

TLuCustomScrollBox::TLuCustomScrollBox(TComponent* owner) : TLuCustomScrollBox(owner, nullptr) {}

TLuCustomScrollBox::TLuCustomScrollBox(TComponent* owner, const TLuScrollBarFactory& factory)
    : TScrollBox(owner), FScrollBars(std::make_unique<TLuSubScrollBar>(this, factory)) {}

TLuCustomScrollBox::~TLuCustomScrollBox() {
  FScrollBars->SetControl(nullptr);
  FScrollBars.reset();
}

void TLuCustomScrollBox::SetParent(TWinControl* parent) {
  inherited::SetParent(parent);
  if (FScrollBars) FScrollBars->SetParent(parent);
}

void TLuCustomScrollBox::PaintBuffer(TDC& dc, const TRect& rect) { FillRect(dc, rect, GetColor()); }

void TLuCustomScrollBox::PaintBorder(TDC& dc, const TRect& rect) { PaintClassicDressBorder(dc, rect); }

void TLuCustomScrollBox::WndProc(TMessage& message) {
  if (FScrollBars) FScrollBars->SubWndProc(message);
  inherited::WndProc(message);
}

void TLuCustomScrollBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND:
      if (auto dc = reinterpret_cast<TDC*>(message.WParam)) {
        PaintBuffer(*dc, DressEraseRect({GetWidth(), GetHeight()}));
        message.Result = 1;
        return;
      }
      break;
    case WM_NCPAINT:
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
  }
  inherited::Dispatch(message);
}
