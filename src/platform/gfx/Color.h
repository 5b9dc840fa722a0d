// Platform colour values: $00BBGGRR, with $800000nn naming system colour nn
// (resolved through the window system's fixed classic palette).
#pragma once

#include <cstdint>

using COLORREF = uint32_t;

constexpr COLORREF RGB(uint8_t r, uint8_t g, uint8_t b) {
  return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
constexpr uint8_t GetRValue(COLORREF c) { return uint8_t(c); }
constexpr uint8_t GetGValue(COLORREF c) { return uint8_t(c >> 8); }
constexpr uint8_t GetBValue(COLORREF c) { return uint8_t(c >> 16); }

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
constexpr COLORREF SYSCOLOR_FLAG = 0x80000000;
constexpr bool IsSystemColor(COLORREF c) { return (c & 0xFF000000) == SYSCOLOR_FLAG; }

// A surface pixel: $AARRGGBB, in memory the bytes blue, green, red, alpha.
using TPixel = uint32_t;
constexpr TPixel PixelFromColorRef(COLORREF c, uint8_t alpha = 255) {
  return (TPixel(alpha) << 24) | (TPixel(GetRValue(c)) << 16) | (TPixel(GetGValue(c)) << 8) | GetBValue(c);
}
constexpr COLORREF ColorRefFromPixel(TPixel p) {
  return RGB(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p));
}
