/*
 * The constructor chooses the paint target for the mode, saves the buffer context's state and
 * points the canvas at it. The destructor points the canvas back at the device before restoring
 * that state. Blend and CopyOut do nothing when no buffer was chosen.
 */
#include "controls/BufferedPaint.h"

#include "controls/SharedBuffer.h"

TLuBufferedPaint::TLuBufferedPaint(TCanvas& canvas, TLuPerformance performance, TSize size, bool clear)
    : FCanvas(canvas), FDevice(canvas.Handle()), FSize(size) {
  TRect area{0, 0, size.cx, size.cy};
  switch (performance) {
    // With no buffer, FBuffer stays null and the canvas stays on the device.
    case kspNoBuffer: return;
    case kspSharedBuffer:
      InitSharedBuffer();
      // The shared buffer is used only when it covers the whole size.
      if (SharedBuffer().Width() >= size.cx && SharedBuffer().Height() >= size.cy) {
        FBuffer = &SharedBuffer();
        if (clear) FBuffer->FillRect(area, ckTransparent);
        break;
      }
      // Larger than the screen and its margin: a buffer of its own this time.
      [[fallthrough]];
    case kspDoubleBuffer:
      FOwnBuffer = std::make_unique<TLuBitmap>();
      FOwnBuffer->SetSize(size.cx, size.cy);
      if (clear) FOwnBuffer->Clear(ckTransparent);
      FBuffer = FOwnBuffer.get();
      break;
  }
  // The shared buffer's context lives on between paints: leave it as found.
  FSavedState = FBuffer->DC()->SaveDC();
  FCanvas.SetHandle(FBuffer->DC());
}

TLuBufferedPaint::~TLuBufferedPaint() {
  FCanvas.SetHandle(FDevice);
  if (FBuffer) FBuffer->DC()->RestoreDC(FSavedState);
}

void TLuBufferedPaint::Blend(uint8_t opacity, TLuBitmap& blendBitmap,
                             const std::function<void(TDC&)>& paintBackground) {
  if (!FBuffer) return;
  TRect area{0, 0, FSize.cx, FSize.cy};
  blendBitmap.SetSize(FSize.cx, FSize.cy);
  // The background bitmap is sized to the control and made opaque before the background is drawn
  // into it. The face's alpha is then set to the opacity over the control's area before the two
  // are merged.
  blendBitmap.SetAlpha(255);
  paintBackground(*blendBitmap.DC());
  FBuffer->SetAlpha(opacity, area);
  FBuffer->MergeDraw(blendBitmap, 0, 0, area);
}

void TLuBufferedPaint::CopyOut() {
  if (FBuffer) FBuffer->Draw(*FDevice, 0, 0, TRect{0, 0, FSize.cx, FSize.cy}, false);
}
