/*
 * Implements the KColor conversions and arithmetic. The three system-following colours start with
 * fixed opaque values until RefreshSystemKColors reads them from the platform. Conversions from
 * platform colours resolve system colours first. RGBtoHSL and HSLtoRGB work in float, and
 * ChangeHue rounds the hue to steps of 1/255 between the two.
 */
#include "draw/KColor.h"

#include "platform/gfx/SystemColors.h"

#include <algorithm>
#include <cmath>

TKColor ckWindow = 0xFFEBEBEE;
TKColor ckBtnFace = 0xFFD2D2D2;
TKColor ckBtnShadow = 0xFFA8A8A8;

void RefreshSystemKColors() {
  ckWindow = KColor(GetSysColor(COLOR_WINDOW));
  ckBtnFace = KColor(GetSysColor(COLOR_BTNFACE));
  ckBtnShadow = KColor(GetSysColor(COLOR_BTNSHADOW));
}

namespace {

uint8_t ClampByte(int value) { return uint8_t(std::clamp(value, 0, 255)); }

// Round half to even (the default rounding mode), keeping the low 8 bits.
uint8_t RoundToByte(float value) { return uint8_t(std::lrintf(value) & 0xFF); }

// One colour channel of HSLtoRGB for hue h (any value: only its fraction counts).
float HueChannel(float m1, float m2, float h) {
  // Only the fraction counts: -0.25 becomes 0.75, and 1.2 becomes 0.2.
  h = h - std::floor(h);
  if (6.0f * h < 1.0f) return m1 + (m2 - m1) * 6.0f * h;
  if (2.0f * h < 1.0f) return m2;
  if (3.0f * h < 2.0f) return m1 + (m2 - m1) * (2.0f / 3.0f - h) * 6.0f;
  return m1;
}

}  // namespace

TKColor KColor(COLORREF color, uint8_t alpha) {
  // Negative values name system colours ($800000nn).
  if (color & 0x80000000) color = GetSysColor(int(color & 0xFF));
  return ColorSwap(color) | (TKColor(alpha) << 24);
}

TKColor KColor(int16_t red, int16_t green, int16_t blue, uint8_t alpha) {
  return MakeKColor(ClampByte(red), ClampByte(green), ClampByte(blue), alpha);
}

TKColor KColor(TKColorRec rec) { return MakeKColor(rec.R, rec.G, rec.B, rec.A); }

COLORREF KColorToColor(TKColor color) { return RGB(KColorRed(color), KColorGreen(color), KColorBlue(color)); }

TKColor ColorSwap(COLORREF rgb) { return MakeKColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb), 255); }

TKColor RaisedColor(TKColor color, uint8_t deltaRed, uint8_t deltaGreen, uint8_t deltaBlue, uint8_t deltaAlpha) {
  // The sums are ints, so colour bytes clamp while alpha wraps: red 250 + 10 gives 255, but alpha
  // 250 + 10 gives 4.
  return MakeKColor(ClampByte(KColorRed(color) + deltaRed), ClampByte(KColorGreen(color) + deltaGreen),
                    ClampByte(KColorBlue(color) + deltaBlue), uint8_t(KColorAlpha(color) + deltaAlpha));
}

TKColor RaisedColor(TKColor color, uint8_t delta) { return RaisedColor(color, delta, delta, delta, 0); }

TKColor SunkenColor(TKColor color, uint8_t deltaRed, uint8_t deltaGreen, uint8_t deltaBlue, uint8_t deltaAlpha) {
  // In the same way, red 5 - 10 gives 0, while alpha 5 - 10 gives 251.
  return MakeKColor(ClampByte(KColorRed(color) - deltaRed), ClampByte(KColorGreen(color) - deltaGreen),
                    ClampByte(KColorBlue(color) - deltaBlue), uint8_t(KColorAlpha(color) - deltaAlpha));
}

TKColor SunkenColor(TKColor color, uint8_t delta) { return SunkenColor(color, delta, delta, delta, 0); }

THSLColor RGBtoHSL(TKColor color) {
  const float r = float(KColorRed(color)) / 255.0f;
  const float g = float(KColorGreen(color)) / 255.0f;
  const float b = float(KColorBlue(color)) / 255.0f;
  const float max = std::max({r, g, b});
  const float min = std::min({r, g, b});
  THSLColor hsl;
  hsl.L = (max + min) / 2.0f;
  // Greys keep hue and saturation at 0.
  if (max == min) return hsl;
  const float d = max - min;
  // Example: pure red has max 1 and min 0, so L is 0.5, and since L is not below 0.5, S = 1 / (2 -
  // 1 - 0) = 1.
  hsl.S = hsl.L < 0.5f ? d / (max + min) : d / (2.0f - max - min);
  if (r == max)
    hsl.H = (g - b) / d;
  else if (g == max)
    hsl.H = 2.0f + (b - r) / d;
  else
    hsl.H = 4.0f + (r - g) / d;
  hsl.H = hsl.H / 6.0f;
  // Magenta (red and blue 1, green 0) gives (0 - 1) / 1 / 6 = -1/6, which is raised to 5/6.
  if (hsl.H < 0.0f) hsl.H = hsl.H + 1.0f;
  return hsl;
}

TKColor HSLtoRGB(float h, float s, float l) {
  if (s == 0.0f) {
    const uint8_t grey = RoundToByte(255.0f * l);
    return MakeKColor(grey, grey, grey, 255);
  }
  // Red is read a third of a turn ahead of the hue, and blue a third of a turn behind.
  const float m2 = l <= 0.5f ? l * (1.0f + s) : l + s - l * s;
  const float m1 = 2.0f * l - m2;
  return MakeKColor(RoundToByte(255.0f * HueChannel(m1, m2, h + 1.0f / 3.0f)),
                    RoundToByte(255.0f * HueChannel(m1, m2, h)),
                    RoundToByte(255.0f * HueChannel(m1, m2, h - 1.0f / 3.0f)), 255);
}

TKColor ChangeHue(TKColor color, int delta) {
  const THSLColor hsl = RGBtoHSL(color);
  // Example: pure red (hue 0) with delta 300 gives 300, which wraps to 45. Delta -300 gives -45,
  // which HueChannel reads as 210/255.
  int64_t h = int64_t(std::lrintf(255.0f * hsl.H)) + delta;
  // One wrap with period 255 only; HSLtoRGB takes the fraction of what is left.
  if (h > 255) h -= 255;
  if (h < 0) h += 255;
  return HSLtoRGB(float(h) / 255.0f, hsl.S, hsl.L);
}

TKColor ChangeBrightness(TKColor color, int delta) {
  delta = std::clamp(delta, -255, 255);  // beyond that every byte clamps anyway
  auto shifted = [delta](uint8_t channel) { return ClampByte(int(channel) + delta); };
  return MakeKColor(shifted(KColorRed(color)), shifted(KColorGreen(color)), shifted(KColorBlue(color)), 255);
}
