/*
 * Implements the window-less base: published paint properties, a buffered paint pass that draws
 * the parent behind when transparent, lets descendants fill the face, blends and copies out, and
 * hover tracking.
 */
#include "controls/GraphicControl.h"

#include "controls/BufferedPaint.h"
#include "controls/OwnerBackground.h"
#include "draw/CanvasHelpers.h"

#include "platform/forms/PublishedEvent.h"
#include "platform/framework/Published.h"

DEFINE_CLASS(TLuGraphicControl,
  PUBLISHED(TLuGraphicControl, Performance, GetPerformance, SetPerformance),
  PUBLISHED(TLuGraphicControl, Transparent, GetTransparent, SetTransparent).Default(false),
  PUBLISHED(TLuGraphicControl, Blending, GetBlending, SetBlending),
  PUBLISHED_EVENT(TLuGraphicControl, OnMouseEnter),
  PUBLISHED_EVENT(TLuGraphicControl, OnMouseLeave))

TLuGraphicControl::TLuGraphicControl(TComponent* owner)
    : TGraphicControl(owner), FPaint([this] {
        // Setting changes repaint except while loading; Loaded repaints once afterwards.
        if (!ComponentState().Contains(csLoading)) Invalidate();
      }) {
  FControlStyle.Include(csOpaque);
  SetColor(clBtnFace);
  SetBounds(0, 0, 100, 30);
}

TLuGraphicControl::~TLuGraphicControl() = default;

void TLuGraphicControl::PaintOwnerBackground(TDC& dc) {
  // A parent without a window has nothing to draw behind the control yet.
  if (Parent() && !Parent()->HandleAllocated()) return;
  ::PaintOwnerBackground(*this, dc, {GetWidth(), GetHeight()}, {.Performance = GetPerformance()});
}

void TLuGraphicControl::Paint() {
  if (GetWidth() <= 0 || GetHeight() <= 0) return;
  TLuBufferedPaint paint(Canvas(), GetPerformance(), {GetWidth(), GetHeight()}, false);
  PaintFont().Assign(GetFont());
  if (GetTransparent()) PaintOwnerBackground(paint.Target());
  PaintBuffer();
  // The buffer is blended at the blending value through the settings' blend bitmap; the callback
  // supplies the owner background into the context it is given.
  if (GetBlending()->GetEnabled())
    paint.Blend(uint8_t(GetBlending()->GetValue()), FPaint.BlendBitmap(),
                [this](TDC& background) { PaintOwnerBackground(background); });
  paint.CopyOut();
}

void TLuGraphicControl::PaintBuffer() {
  // When transparent the owner background already fills the buffer, so it is left as is.
  if (!GetTransparent()) FillRect(*Canvas().Handle(), ClientRect(), GetColor());
}

void TLuGraphicControl::Loaded() {
  inherited::Loaded();
  Invalidate();
}

void TLuGraphicControl::MouseEnter() {
  FHovered = true;
  OnMouseEnter(this);
}

void TLuGraphicControl::MouseLeave() {
  FHovered = false;
  OnMouseLeave(this);
}

void TLuGraphicControl::Dispatch(TMessage& message) {
  // The base handles the message first; the hover flag and events follow.
  inherited::Dispatch(message);
  switch (message.Msg) {
    case CM_MOUSEENTER: return MouseEnter();
    case CM_MOUSELEAVE: return MouseLeave();
  }
}
