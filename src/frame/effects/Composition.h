// Translucency and the soft drop shadow, composed by the toolkit into a
// window's 32-bit paint buffer over the captured screen behind the window.
// Capture pixel (x + offset.X, y + offset.Y) lies behind image pixel (x, y).
#pragma once

#include "draw/LuBitmap.h"

#include "platform/gfx/Geometry.h"

#include <cstdint>

// Gives the pixels of `rect` the opacity `value` and lays them over the
// capture: the same as setting their alpha to `value` and merging the capture
// under them. Pixels with nothing captured behind them only take the alpha.
void ComposeTranslucent(TLuBitmap& image, const TRect& rect, const TLuBitmap& capture, TPoint offset, uint8_t value);

// The frame's border (the `frame` rectangle at the origin minus the client
// bounds) made translucent over the capture, which covers the whole window.
void ComposeFrameTranslucency(TLuBitmap& image, TSize frame, const TRect& client, const TLuBitmap& capture,
                              uint8_t value);

// The shadow colour and the alphas of its outer three pixels and its body.
constexpr TKColor ShadowColor = 0x003F3F3F;
constexpr uint8_t ShadowAlphas[] = {8, 58, 108, 128};

// The shadow band right of and below the frame, `size` pixels wide, over the
// capture; the image is the window (frame plus shadow) and `client` the
// client bounds. Painted before the frame, which covers what lies under it.
void PaintShadow(TLuBitmap& image, const TRect& client, int size, const TLuBitmap& capture);
