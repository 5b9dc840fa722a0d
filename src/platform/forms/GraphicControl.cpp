/*
 * Gives windowless and windowed controls a canvas that is bound to a paint context only while
 * Paint runs. A windowless control receives the context as the WParam of WM_PAINT, a windowed one
 * through PaintWindow. Both paths go through PaintOn, which sets the control's font, binds the
 * context, runs Paint and unbinds it again even when Paint throws.
 */
#include "platform/forms/GraphicControl.h"

#include "platform/framework/Published.h"

DEFINE_CLASS(TGraphicControl)
DEFINE_CLASS(TCustomControl)

namespace {

// Runs `paint` with `canvas` drawing on `dc` in `font`; the canvas lets go of dc afterwards.
template <class TPaintable>
void PaintOn(TCanvas& canvas, TDC& dc, const TFont& font, TPaintable&& paint) {
  canvas.Font().Assign(&font);
  canvas.SetHandle(&dc);
  try {
    paint();
  } catch (...) {
    canvas.SetHandle(nullptr);
    throw;
  }
  canvas.SetHandle(nullptr);
}

}  // namespace

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner), FCanvas(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Dispatch(TMessage& message) {
  if (message.Msg == WM_PAINT && message.WParam)
    return PaintOn(*FCanvas, *reinterpret_cast<TDC*>(message.WParam), *GetFont(), [this] { Paint(); });
  inherited::Dispatch(message);
}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner), FCanvas(std::make_unique<TCanvas>()) {}

TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow(TDC& dc) {
  PaintOn(*FCanvas, dc, *GetFont(), [this] { Paint(); });
}
