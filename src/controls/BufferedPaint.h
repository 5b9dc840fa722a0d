// TLuBufferedPaint: one paint of a toolkit control in its buffering mode. It
// points the control's canvas at the paint target for the duration (the
// device itself, SharedBuffer, or a bitmap made for this paint), can lay the
// face over the owner's background at the blending opacity, copies the
// buffer out to the device, and on every way out points the canvas back at
// the device and frees its own bitmap.
#pragma once

#include "controls/ControlTypes.h"
#include "draw/LuBitmap.h"

#include "platform/forms/Canvas.h"

#include <functional>
#include <memory>

class TLuBufferedPaint {
public:
  // `clear`: buffers start as ckTransparent (the windowed base) or keep what
  // they hold (the graphic base).
  TLuBufferedPaint(TCanvas& canvas, TLuPerformance performance, TSize size, bool clear);
  ~TLuBufferedPaint();
  TLuBufferedPaint(const TLuBufferedPaint&) = delete;
  TLuBufferedPaint& operator=(const TLuBufferedPaint&) = delete;

  // Where the control draws now.
  TDC& Target() const { return *FCanvas.Handle(); }
  bool Buffered() const { return FBuffer != nullptr; }
  // Shows the buffered face at opacity/255 over what `paintBackground` draws
  // into a bitmap of the control's size (nothing without a buffer).
  void Blend(uint8_t opacity, TLuBitmap& blendBitmap, const std::function<void(TDC&)>& paintBackground);
  // Copies the control's rectangle of the buffer to the device, opaque.
  void CopyOut();

private:
  TCanvas& FCanvas;
  TDC* FDevice;
  TSize FSize;
  std::unique_ptr<TLuBitmap> FOwnBuffer;
  TLuBitmap* FBuffer = nullptr;
  int FSavedState = 0;
};
