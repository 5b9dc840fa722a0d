/*
 * Compiles the shared dressed-host behaviour once, explicitly instantiated for the memo and scroll
 * box bases.
 */
#include "controls/DressedHost.h"

#include "controls/Dressing.h"
#include "draw/CanvasHelpers.h"

#include "platform/controls/Memo.h"
#include "platform/controls/ScrollBox.h"
#include "platform/forms/ControlMessages.h"

template <class Base>
TLuDressedHost<Base>::TLuDressedHost(TComponent* owner, const TLuScrollBarFactory& factory)
    : Base(owner), FScrollBars(std::make_unique<TLuSubScrollBar>(this, factory)) {}

template <class Base>
TLuDressedHost<Base>::~TLuDressedHost() {
  FScrollBars->SetControl(nullptr);
  FScrollBars.reset();
}

template <class Base>
void TLuDressedHost<Base>::SetParent(TWinControl* parent) {
  Base::SetParent(parent);
  // The pair is null once the destructor has reset it.
  if (FScrollBars) FScrollBars->SetParent(parent);
}

template <class Base>
void TLuDressedHost<Base>::PaintBuffer(TDC& dc, const TRect& rect) {
  FillRect(dc, rect, this->GetColor());
}

template <class Base>
void TLuDressedHost<Base>::PaintBorder(TDC& dc, const TRect& rect) {
  PaintClassicDressBorder(dc, rect);
}

template <class Base>
void TLuDressedHost<Base>::PaintNonClient() {
  PaintDressNonClient(*this, this->GetBorderStyle() == bsNone, [this](TDC& dc, const TRect& r) { PaintBorder(dc, r); });
}

template <class Base>
void TLuDressedHost<Base>::WndProc(TMessage& message) {
  // The pair sees each message before the base, so it can follow the native bars as the base
  // changes them.
  if (FScrollBars) FScrollBars->SubWndProc(message);
  Base::WndProc(message);
}

template <class Base>
void TLuDressedHost<Base>::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND:
      if (auto dc = reinterpret_cast<TDC*>(message.WParam)) {
        // E.g. a 100 x 50 window erases (-2, -2, 102, 52); returning 1 tells the system the
        // background is erased.
        PaintBuffer(*dc, DressEraseRect({this->GetWidth(), this->GetHeight()}));
        message.Result = 1;
        return;
      }
      // Without a context the base erases as usual.
      break;
    case CM_ENABLEDCHANGED:  // the border shows the state too
      Base::Dispatch(message);
      // The frame is invalidated as well, since the border lies there.
      return RedrawDressed(*this);
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      Base::Dispatch(message);
      // The flag is updated before the virtual hook runs, so overrides already read the new
      // Hovered.
      FHovered = message.Msg == CM_MOUSEENTER;
      return FHovered ? MouseEnter() : MouseLeave();
  }
  Base::Dispatch(message);
}

template class TLuDressedHost<TMemo>;
template class TLuDressedHost<TScrollBox>;
