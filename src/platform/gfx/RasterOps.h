// Pixel arithmetic of the mix modes (R2_*), the ternary raster operations
// (SRCCOPY, PATINVERT, ...) and alpha composition. Drawing through a device
// context always leaves an opaque pixel, so these results carry alpha 255;
// only a plain copy (SRCCOPY) moves a source's alpha, and blits do that
// without coming through here.
#pragma once

#include "platform/gfx/Color.h"

#include <cstdint>

constexpr TPixel OpaqueAlpha = 0xFF000000;
constexpr TPixel ColorBytes = 0x00FFFFFF;

// Whether `mode` is one of R2_BLACK (1) .. R2_WHITE (16).
constexpr bool IsValidRop2(int mode) { return mode >= 1 && mode <= 16; }

// A mix mode is a truth table: bit (P << 1 | D) of mode - 1 is the result for
// pen bit P over destination bit D, applied to every colour bit.
constexpr TPixel MixPen(int rop2, TPixel pen, TPixel dest) {
  const unsigned table = unsigned(rop2 - 1);
  TPixel r = 0;
  if (table & 1) r |= ~pen & ~dest;
  if (table & 2) r |= ~pen & dest;
  if (table & 4) r |= pen & ~dest;
  if (table & 8) r |= pen & dest;
  return (r & ColorBytes) | OpaqueAlpha;
}

// Bits 16..23 of a raster operation code: the truth table indexed by
// (P << 2 | S << 1 | D) for pattern, source and destination bits.
constexpr uint8_t RopTable(uint32_t rop) { return uint8_t(rop >> 16); }
constexpr bool RopUsesSource(uint32_t rop) { return ((RopTable(rop) >> 2) ^ RopTable(rop)) & 0x33; }
constexpr bool RopUsesPattern(uint32_t rop) { return ((RopTable(rop) >> 4) ^ RopTable(rop)) & 0x0F; }
constexpr bool RopUsesDest(uint32_t rop) { return ((RopTable(rop) >> 1) ^ RopTable(rop)) & 0x55; }

constexpr TPixel ApplyRop3(uint8_t table, TPixel p, TPixel s, TPixel d) {
  TPixel r = 0;
  for (unsigned k = 0; k < 8; ++k) {
    if (!((table >> k) & 1)) continue;
    r |= ((k & 4) ? p : ~p) & ((k & 2) ? s : ~s) & ((k & 1) ? d : ~d);
  }
  return (r & ColorBytes) | OpaqueAlpha;
}

// `src` laid over `dest` by the source's alpha, rounded to nearest; the result is
// opaque wherever any of the source shows.
constexpr TPixel ComposeOver(TPixel src, TPixel dest) {
  const uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dest;  // nothing of the source shows
  TPixel r = OpaqueAlpha;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t mixed = ((src >> shift) & 0xFF) * a + ((dest >> shift) & 0xFF) * (255 - a);
    r |= ((mixed + 127) / 255) << shift;
  }
  return r;
}
