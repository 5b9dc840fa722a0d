/*
 * Tests the TKColor helpers: conversion from platform colours, named and system colours, raised
 * and sunken channel steps, HSL conversion both ways, hue and brightness shifts, and per-byte
 * alpha blending. ExpectColors compares the Hex text, so a failing case prints both colours as
 * $AARRGGBB next to its label.
 */
#include "draw/KColor.h"

#include "platform/gfx/SystemColors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Hex(TKColor c) {
  char text[16];
  // %08X keeps leading zeros, so alpha 0 still shows eight digits.
  std::snprintf(text, sizeof text, "$%08X", c);
  return text;
}

struct TColorCase {
  const char* What;
  TKColor Actual;
  TKColor Expected;
};

void ExpectColors(std::initializer_list<TColorCase> cases) {
  for (const TColorCase& c : cases) EXPECT_EQ(Hex(c.Actual), Hex(c.Expected)) << c.What;
}

}  // namespace

TEST(KColorTest, ConvertsPlatformColoursAndComponents) {
  // KColor swaps the platform byte order and forces opaque alpha. For example, 0x000000FF becomes
  // 0xFFFF0000.
  ExpectColors({
      {"white", KColor(0x00FFFFFF), 0xFFFFFFFF},
      {"pure red", KColor(0x000000FF), 0xFFFF0000},
      {"alpha argument cannot lower the opaque top byte", KColor(0x00123456, 0x10), 0xFF563412},
      {"system colour", KColor(0x80000000 | COLOR_WINDOW), ColorSwap(GetSysColor(COLOR_WINDOW))},
      {"components clamped, alpha kept", KColor(300, -5, 128, 7), 0x07FF0080},
      {"record", KColor(TKColorRec{0x33, 0x22, 0x11, 0x80}), 0x80112233},
      {"swap forces alpha", ColorSwap(0x00112233), 0xFF332211},
  });
  // KColorToColor drops alpha and swaps back: 0xFF112233 gives 0x00332211.
  EXPECT_EQ(KColorToColor(0xFF112233), 0x00332211u);
  EXPECT_EQ(KColorToColor(0x00FFFFFF), 0x00FFFFFFu);
}

TEST(KColorTest, NamedColoursUseHalfIntensity127) {
  ExpectColors({
      {"gray", ckGray, 0xFF7F7F7F},
      {"maroon", ckMaroon, 0xFF7F0000},
      {"purple", ckPurple, 0xFF7F007F},
      {"transparent key has alpha 0", ckTransparent, 0x007F007F},
      {"none", ckNone, 0x33333333},
  });
}

TEST(KColorTest, RefreshTakesTheSystemColoursOpaque) {
  // RefreshSystemKColors runs before ckWindow and the others are read, so they match the current
  // GetSysColor values.
  RefreshSystemKColors();
  ExpectColors({
      {"window", ckWindow, KColor(GetSysColor(COLOR_WINDOW))},
      {"button face", ckBtnFace, KColor(GetSysColor(COLOR_BTNFACE))},
      {"button shadow", ckBtnShadow, KColor(GetSysColor(COLOR_BTNSHADOW))},
  });
  EXPECT_EQ(KColorAlpha(ckBtnFace), 255);
}

TEST(KColorTest, RaisedAndSunkenClampColoursAndWrapAlpha) {
  // RaisedColor with a single step adds it to each colour channel and keeps alpha. The per-channel
  // form adds 1, 2 and 3 to the colour bytes and 4 to alpha, giving 0x14112233. Alpha is not
  // clamped: 0xF0 + 0x20 leaves 0x10.
  ExpectColors({
      {"raised clamps, keeps alpha", RaisedColor(0x80F0F0F0, 32), 0x80FFFFFF},
      {"raised per channel", RaisedColor(0x10102030, 1, 2, 3, 4), 0x14112233},
      {"raised alpha wraps", RaisedColor(0xF0000000, 0, 0, 0, 0x20), 0x10000000},
      {"sunken clamps, keeps alpha", SunkenColor(0x80100A05, 8), 0x80080200},
      {"sunken alpha wraps", SunkenColor(0x10FFFFFF, 0, 0, 0, 0x20), 0xF0FFFFFF},
  });
}

TEST(KColorTest, RGBtoHSLExactValues) {
  struct TCase {
    TKColor Color;
    float H, S, L;
  } cases[] = {
      {ckRed, 0.0f, 1.0f, 0.5f},
      {ckBlue, 4.0f / 6.0f, 1.0f, 0.5f},
      {ckLime, 2.0f / 6.0f, 1.0f, 0.5f},
      {ckWhite, 0.0f, 0.0f, 1.0f},
      {0x00808080, 0.0f, 0.0f, 128.0f / 255.0f},  // alpha ignored; greys have no hue
      {0xFFFF00FF, 5.0f / 6.0f, 1.0f, 0.5f},      // (r - g) / d < 0 wraps by + 1
  };
  for (const TCase& c : cases) {
    const THSLColor hsl = RGBtoHSL(c.Color);
    EXPECT_EQ(hsl.H, c.H) << Hex(c.Color);
    EXPECT_EQ(hsl.S, c.S) << Hex(c.Color);
    EXPECT_EQ(hsl.L, c.L) << Hex(c.Color);
  }
}

TEST(KColorTest, HSLtoRGBValues) {
  ExpectColors({
      {"grey rounds half to even", HSLtoRGB(0.3f, 0.0f, 0.5f), 0xFF808080},
      {"red", HSLtoRGB(0.0f, 1.0f, 0.5f), 0xFFFF0000},
      {"hue taken modulo 1", HSLtoRGB(1.0f + 1.0f / 3.0f, 1.0f, 0.5f), HSLtoRGB(1.0f / 3.0f, 1.0f, 0.5f)},
      {"negative hue", HSLtoRGB(-2.0f / 3.0f, 1.0f, 0.5f), HSLtoRGB(1.0f / 3.0f, 1.0f, 0.5f)},
      {"light branch", HSLtoRGB(0.0f, 1.0f, 0.75f), 0xFFFF8080},
  });
}

TEST(KColorTest, HSLRoundTripsEveryColourOfAGrid) {
  for (int r = 0; r < 256; r += 15)
    for (int g = 0; g < 256; g += 15)
      for (int b = 0; b < 256; b += 15) {
        const TKColor c = MakeKColor(uint8_t(r), uint8_t(g), uint8_t(b), 255);
        const THSLColor hsl = RGBtoHSL(c);
        // Every 15th value from 0 to 255 is tested per channel, 18 values each, so 5832 colours
        // must come back exact.
        ASSERT_EQ(Hex(HSLtoRGB(hsl.H, hsl.S, hsl.L)), Hex(c));
      }
}

TEST(KColorTest, ChangeHueShiftsAndWrapsOnceWithPeriod255) {
  ExpectColors({
      {"red + 85 is green", ChangeHue(ckRed, 85), ckLime},
      {"red + 170 is blue", ChangeHue(ckRed, 170), ckBlue},
      {"red - 85 wraps to blue", ChangeHue(ckRed, -85), ckBlue},
      {"a step of 256 lands on 1", ChangeHue(ckRed, 256), ChangeHue(ckRed, 1)},
      {"a step of 255 is a full turn", ChangeHue(ckRed, 255), ckRed},
      {"beyond one wrap only the fraction counts", ChangeHue(ckRed, 600), ChangeHue(ckRed, 90)},
      {"below one wrap only the fraction counts", ChangeHue(ckRed, -600), ChangeHue(ckRed, 165)},
      {"hue rounded to 1/255 steps even for 0", ChangeHue(MakeKColor(200, 100, 50, 255), 0),
       MakeKColor(200, 99, 50, 255)},
      {"grey stays grey, made opaque", ChangeHue(0x40808080, 50), 0xFF808080},
      {"result is opaque", ChangeHue(0x00FF0000, 85), ckLime},
  });
}

TEST(KColorTest, ChangeBrightnessClampsAndMakesOpaque) {
  ExpectColors({
      {"brighter", ChangeBrightness(0x80102030, 16), 0xFF203040},
      {"clamped high", ChangeBrightness(0x00F01020, 32), 0xFFFF3040},
      {"clamped low", ChangeBrightness(0xFF102030, -32), 0xFF000010},
      {"huge delta", ChangeBrightness(0xFF102030, 1 << 30), 0xFFFFFFFF},
  });
}

TEST(KColorTest, BlendPixelBlendsEveryByteInTwoLanes) {
  // Worked example for white over black at alpha 128. Each colour byte is (255×128 + 128) div 256
  // = 128. Alpha is (128×128 + 128) div 256 + (255×127 + 128) div 256 = 64 + 127 = 0xBF.
  ExpectColors({
      {"opaque foreground", BlendPixel(0xFF123456, 0xFFABCDEF), 0xFF123456},
      {"transparent foreground", BlendPixel(0x00123456, 0xFFABCDEF), 0xFFABCDEF},
      {"key over anything", BlendPixel(ckTransparent, 0x80ABCDEF), 0x80ABCDEF},
      {"white over black at 128", BlendPixel(0x80FFFFFF, 0xFF000000), 0xBF808080},
      {"black over white at 128", BlendPixel(0x80000000, 0xFFFFFFFF), 0xBF7F7F7F},
      // Each byte: (x*a + 128) div 256 + (y*(255-a) + 128) div 256.
      {"alpha 1", BlendPixel(0x01FFFFFF, 0x00000000), 0x00010101},
      {"alpha 254", BlendPixel(0xFE000000, 0xFFFFFFFF), 0xFD010101},
      {"mixed bytes", BlendPixel(0x40804020, 0xC0204080), 0x9F384068},
  });
}
