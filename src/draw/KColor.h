// KColor: the toolkit's 32-bit colour $AARRGGBB (in memory the bytes blue,
// green, red, alpha: one pixel of a TLuBitmap), its conversions from and to
// platform colours ($00BBGGRR, $800000nn for system colours), the named
// colours, and the colour arithmetic behind hue shifts and alpha blending.
//
// The HSL functions are defined in 32-bit float arithmetic with one rounding per
// operation and round-half-to-even results; skins depend on every bit of them,
// so this file must be built with -ffp-contract=off and SSE (not x87) maths.
#pragma once

#include "platform/gfx/Color.h"

#include <cstdint>

using TKColor = uint32_t;

// The same four bytes as a TKColor, in memory order.
struct TKColorRec {
  uint8_t B = 0;
  uint8_t G = 0;
  uint8_t R = 0;
  uint8_t A = 0;
};

// Hue, saturation and lightness, each in 0..1.
struct THSLColor {
  float H = 0;
  float S = 0;
  float L = 0;
};

constexpr TKColor ckBlack = 0xFF000000;
constexpr TKColor ckGray = 0xFF7F7F7F;
constexpr TKColor ckWhite = 0xFFFFFFFF;
constexpr TKColor ckMaroon = 0xFF7F0000;
constexpr TKColor ckGreen = 0xFF007F00;
constexpr TKColor ckOlive = 0xFF7F7F00;
constexpr TKColor ckNavy = 0xFF00007F;
constexpr TKColor ckPurple = 0xFF7F007F;
constexpr TKColor ckTeal = 0xFF007F7F;
constexpr TKColor ckRed = 0xFFFF0000;
constexpr TKColor ckLime = 0xFF00FF00;
constexpr TKColor ckYellow = 0xFFFFFF00;
constexpr TKColor ckBlue = 0xFF0000FF;
constexpr TKColor ckFuchsia = 0xFFFF00FF;
constexpr TKColor ckAqua = 0xFF00FFFF;
constexpr TKColor ckMenu = 0xFFEDEDEE;
constexpr TKColor ckBorder = 0xFF003399;
constexpr TKColor ckHotHighlight = 0xFFF8C751;
constexpr TKColor ckHighlight = 0xFF64A0FF;
constexpr TKColor ckHintBack = 0xFFEBEBEE;
// The key of see-through pixels in skin bitmaps; only its colour bytes are compared.
constexpr TKColor ckTransparent = 0x007F007F;
// What reads outside a bitmap answer.
constexpr TKColor ckNone = 0x33333333;

// Follow the platform's system colours once RefreshSystemKColors has run.
extern TKColor ckWindow;
extern TKColor ckBtnFace;
extern TKColor ckBtnShadow;

// Sets ckWindow, ckBtnFace and ckBtnShadow from the platform's system colours;
// called at start-up before any skin is loaded.
void RefreshSystemKColors();

constexpr uint32_t KColorRGBMask = 0x00FFFFFF;

constexpr uint8_t KColorAlpha(TKColor c) { return uint8_t(c >> 24); }
constexpr uint8_t KColorRed(TKColor c) { return uint8_t(c >> 16); }
constexpr uint8_t KColorGreen(TKColor c) { return uint8_t(c >> 8); }
constexpr uint8_t KColorBlue(TKColor c) { return uint8_t(c); }
constexpr TKColor MakeKColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return (TKColor(a) << 24) | (TKColor(r) << 16) | (TKColor(g) << 8) | TKColor(b);
}
// Whether a pixel is the transparent key (alpha ignored).
constexpr bool IsKeyColor(TKColor c) { return (c & KColorRGBMask) == ckTransparent; }

// A platform colour (system colours resolved) as an opaque KColor; the
// alpha argument is ORed over the opaque top byte, so the result is always opaque.
TKColor KColor(COLORREF color, uint8_t alpha = 255);
// Components clamped to 0..255, alpha kept.
TKColor KColor(int16_t red, int16_t green, int16_t blue, uint8_t alpha);
TKColor KColor(TKColorRec rec);

// The platform colour of a KColor; alpha is dropped.
COLORREF KColorToColor(TKColor color);
// Red and blue bytes exchanged, alpha forced to 255.
TKColor ColorSwap(COLORREF rgb);

// Colour bytes raised (clamped at 255) and alpha advanced modulo 256.
TKColor RaisedColor(TKColor color, uint8_t deltaRed, uint8_t deltaGreen, uint8_t deltaBlue, uint8_t deltaAlpha);
TKColor RaisedColor(TKColor color, uint8_t delta);
// Colour bytes lowered (clamped at 0) and alpha taken back modulo 256.
TKColor SunkenColor(TKColor color, uint8_t deltaRed, uint8_t deltaGreen, uint8_t deltaBlue, uint8_t deltaAlpha);
TKColor SunkenColor(TKColor color, uint8_t delta);

THSLColor RGBtoHSL(TKColor color);
TKColor HSLtoRGB(float h, float s, float l);
// Hue moved by delta steps of 1/255 (wrapping once with period 255); the result is opaque.
TKColor ChangeHue(TKColor color, int delta);
// delta added to each colour byte, clamped; the result is opaque.
TKColor ChangeBrightness(TKColor color, int delta);

// Foreground over background with the foreground's alpha, alpha byte blended
// too; two bytes per 32-bit lane. Inline: it runs per pixel in alpha copies.
inline TKColor BlendPixel(TKColor fore, TKColor back) {
  const uint32_t alpha = fore >> 24;
  if (alpha == 255) return fore;
  if (alpha == 0) return back;
  const uint32_t rest = 255 - alpha;
  auto scaled = [](TKColor c, uint32_t a) {
    const uint32_t redBlue = ((c & 0x00FF00FF) * a + 0x00800080) & 0xFF00FF00;
    const uint32_t alphaGreen = (((c >> 8) & 0x00FF00FF) * a + 0x00800080) & 0xFF00FF00;
    return (redBlue >> 8) | alphaGreen;
  };
  return scaled(fore, alpha) + scaled(back, rest);
}
