// TLuCustomControl's painting: the buffered pipeline, the border ring and the
// owner-background request.
#include "controls/BufferedPaint.h"
#include "controls/CustomControl.h"
#include "controls/OwnerBackground.h"
#include "draw/CanvasHelpers.h"

#include "platform/framework/Colors.h"

namespace {

// Bevel line colours by cut: outer raised (left, top), outer sunken (right,
// bottom), inner raised, inner sunken. Row 0 (kbvNone) is never drawn.
struct TBevelColors {
  TColor OuterRaised, OuterSunken, InnerRaised, InnerSunken;
};
constexpr TBevelColors BevelColors[] = {
    {clNone, clNone, clNone, clNone},
    {SystemColor(0x10), SystemColor(0x14), SystemColor(0x15), SystemColor(0x0F)},  // kbvLowered
    {SystemColor(0x14), SystemColor(0x15), SystemColor(0x10), SystemColor(0x10)},  // kbvRaised
    {SystemColor(0x0F), SystemColor(0x0F), SystemColor(0x0F), SystemColor(0x0F)},  // kbvSpace
    {SystemColor(0x15), SystemColor(0x15), SystemColor(0x05), SystemColor(0x05)},  // kbvBorder
    {SystemColor(0x10), SystemColor(0x10), SystemColor(0x0F), SystemColor(0x0F)},  // kbvFlatBorder
};

// Points `canvas` at `dc` for a scope, then back at what it had.
class TCanvasOn {
public:
  TCanvasOn(TCanvas& canvas, TDC& dc) : FCanvas(canvas), FPrevious(canvas.Handle()) { canvas.SetHandle(&dc); }
  ~TCanvasOn() { FCanvas.SetHandle(FPrevious); }

private:
  TCanvas& FCanvas;
  TDC* FPrevious;
};

}  // namespace

void TLuCustomControl::PaintOwnerBackground(TDC& dc) {
  TLuOwnerBackgroundMode mode{.Performance = GetPerformance(), .WithGraphicSiblings = GetBlending()->GetEnabled()};
  ::PaintOwnerBackground(*this, dc, CachedSize(), mode);
}

// Owner background, border ring, face: what a paint draws before blending.
void TLuCustomControl::PaintLayers(TDC& dc) {
  if (GetTransparent()) PaintOwnerBackground(dc);
  {
    TDCStateSaver saver(dc);
    TRect border = GetBorderRect();
    if (FScrollBars == kssBoth) {
      TRect client = ClientRect();
      border.Right = client.Right;
      border.Bottom = client.Bottom;
    }
    dc.ExcludeClipRect(border);
    PaintBorder();
  }
  TDCStateSaver saver(dc);
  if (FScrollBars == kssBoth) dc.IntersectClipRect(ClientRect());
  PaintBuffer();
}

void TLuCustomControl::Paint() {
  if (GetWidth() <= 0 || GetHeight() <= 0) return;
  TLuBufferedPaint paint(Canvas(), GetPerformance(), CachedSize(), true);
  PaintFont().Assign(GetFont());
  PaintLayers(paint.Target());
  if (GetBlending()->GetEnabled())
    paint.Blend(uint8_t(GetBlending()->GetValue()), FPaint.BlendBitmap(),
                [this](TDC& background) { PaintOwnerBackground(background); });
  paint.CopyOut();
}

void TLuCustomControl::PaintBuffer() {
  if (!GetTransparent()) FillRect(*Canvas().Handle(), GetBorderRect(), GetColor());
}

void TLuCustomControl::PaintBorder() {
  TDC& dc = *Canvas().Handle();
  TRect full{0, 0, FCachedWidth, FCachedHeight};
  if (FScrollBars == kssBoth) FillRect(dc, {full.Right - 20, full.Bottom - 20, full.Right, full.Bottom}, GetColor());
  if (GetBorderRect() == full) return;
  TRect ring = full;
  if (FBevelWidth > 0) {
    if (FBevelOuter != kbvNone) {
      const TBevelColors& c = BevelColors[FBevelOuter];
      DrawBevel(dc, ring, FBevelSides, FBevelWidth, c.OuterRaised, c.OuterSunken);
    }
    if (FBevelInner != kbvNone) {
      const TBevelColors& c = BevelColors[FBevelInner];
      DrawBevel(dc, ring, FBevelSides, FBevelWidth, c.InnerRaised, c.InnerSunken);
    }
  }
  for (int i = 0; i < FBorderWidth; ++i) {
    DrawRect(dc, ring, GetColor());
    ring = ring.Inflate(-1, -1);
  }
}

// An owner-background request from a child: paint this control into its context.
void TLuCustomControl::WMEraseBkgnd(TMessage& message) {
  message.Result = 1;
  if (!message.WParam || !message.LParam) return;
  TDC& dc = *reinterpret_cast<TDC*>(message.WParam);
  TCanvasOn canvasOn(Canvas(), dc);
  PaintFont().Assign(GetFont());
  PaintLayers(dc);
}
