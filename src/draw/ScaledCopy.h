// CopyScaled: the one pixel mapping behind every TLuBitmap draw.
//
// The source rectangle S of one pixel store goes onto the destination rectangle
// D of another, clipped to the target store C = D ∩ target. Source positions
// step in 16.16 fixed point: the first visible column starts at
// MulDiv(SW * (C.Left - D.Left), 65535, DW) and each next column adds
// (SW * 65536) div DW (truncating); rows likewise. The 65535 start factor is
// part of the look: a draw clipped on the left starts one source column early.
//
// Nothing is drawn for an empty S or D, an S that misses the source store or a
// D that misses the target. Skin pictures never reach outside their store; if
// S does, reads outside are clamped to the nearest edge pixel rather than
// leaving memory.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/gfx/Surface.h"

#include <cstdint>

enum class TCopyRule {
  Plain,  // target := source
  Keyed,  // source pixels of the key colour (alpha ignored) leave the target alone
  Blend,  // target := BlendPixel(source, target)
};

void CopyScaled(const TSurface& source, const TRect& sourceRect, TSurface& target, const TRect& destRect,
                TCopyRule rule);
