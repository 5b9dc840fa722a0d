// Painting what a control's parent shows under it: the owner-background
// request. A control that is transparent or blended asks its parent to erase
// into the control's paint target: the erase-background message (WM_ERASEBKGND)
// with WParam = the target TDC* and LParam = a TLuOwnerBackgroundRequest, the
// target's origin moved so that the parent draws in its own client
// coordinates. A plain parent answers with its erase step (its Color); the
// skinned window frame reads the request and paints its skin there.
#pragma once

#include "controls/ControlTypes.h"

#include "platform/gfx/DC.h"
#include "platform/gfx/Geometry.h"

#include <cstdint>

class TControl;

enum : uint8_t { OwnerBackgroundWhole = 1 };

// The record LParam points at: a kind byte, then a rectangle of four 32-bit
// integers (the asking control's bounds in its parent's client coordinates).
#pragma pack(push, 1)
struct TLuOwnerBackgroundRequest {
  uint8_t Kind = OwnerBackgroundWhole;
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};
#pragma pack(pop)
static_assert(sizeof(TLuOwnerBackgroundRequest) == 17);

// Which way the background reaches the target.
struct TLuOwnerBackgroundMode {
  TLuPerformance Performance = kspNoBuffer;
  // The windowed base, when blending: the parent's window-less controls are
  // painted over the background too, so the blend shows them.
  bool WithGraphicSiblings = false;
};

// Paints `control`'s parent's background under the control into `dc`, whose
// (0, 0) is the control's client origin. Nothing without a parent or with an
// empty size. With kspNoBuffer, `dc` is the platform's paint context: the
// background is made in a bitmap of the control's size first and copied in
// opaque; the parent form's active skinned frame, when it has one, is asked
// directly.
void PaintOwnerBackground(TControl& control, TDC& dc, TSize size, TLuOwnerBackgroundMode mode);
