/*
 * Checks the raster operations against their bitwise definitions. MixPen combines pen and
 * destination, ApplyRop3 and RopTable combine pattern, source and destination, and RopUsesSource
 * and RopUsesPattern report which operands a code reads. ComposeOver blends by alpha with
 * rounding. Results keep only the colour bytes and always carry opaque alpha.
 */
#include "platform/gfx/RasterOps.h"

#include "platform/gfx/DC.h"

#include <gtest/gtest.h>

// Every mix mode against its definition on the colour bytes.
TEST(RasterOpsTest, MixModesFollowTheirDefinitions) {
  // The alpha bytes of p and d differ, and the expectation masks them off and forces OpaqueAlpha,
  // so alpha is never mixed.
  const TPixel p = 0xAA00F0CC, d = 0x1133FF0F;
  struct TCase {
    int Mode;
    TPixel Expected;
  };
  const TCase cases[] = {
      {R2_BLACK, 0},         {R2_NOTMERGEPEN, ~(p | d)}, {R2_MASKNOTPEN, ~p & d}, {R2_NOTCOPYPEN, ~p},
      {R2_MASKPENNOT, p & ~d}, {R2_NOT, ~d},             {R2_XORPEN, p ^ d},      {R2_NOTMASKPEN, ~(p & d)},
      {R2_MASKPEN, p & d},   {R2_NOTXORPEN, ~(p ^ d)},  {R2_NOP, d},             {R2_MERGENOTPEN, ~p | d},
      {R2_COPYPEN, p},       {R2_MERGEPENNOT, p | ~d},  {R2_MERGEPEN, p | d},    {R2_WHITE, 0xFFFFFFFF},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(MixPen(c.Mode, p, d), (c.Expected & ColorBytes) | OpaqueAlpha) << "mode " << c.Mode;
  // Mode values 0 and 17 fall outside the accepted set.
  EXPECT_FALSE(IsValidRop2(0));
  EXPECT_FALSE(IsValidRop2(17));
}

TEST(RasterOpsTest, RasterCodesFollowTheirDefinitions) {
  // All inputs have zero alpha, yet every result is expected to be opaque.
  const TPixel p = 0x00F0F0F0, s = 0x00CCCCCC, d = 0x00AAAAAA;
  struct TCase {
    uint32_t Rop;
    TPixel Expected;
    bool UsesSource;
    bool UsesPattern;
  };
  const TCase cases[] = {
      {SRCCOPY, s, true, false},       {SRCPAINT, s | d, true, false}, {SRCAND, s & d, true, false},
      {SRCINVERT, s ^ d, true, false}, {NOTSRCCOPY, ~s, true, false},  {PATCOPY, p, false, true},
      {PATINVERT, p ^ d, false, true}, {DSTINVERT, ~d, false, false},  {BLACKNESS, 0, false, false},
      {WHITENESS, 0xFFFFFF, false, false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ApplyRop3(RopTable(c.Rop), p, s, d), (c.Expected & ColorBytes) | OpaqueAlpha) << std::hex << c.Rop;
    // DSTINVERT, BLACKNESS and WHITENESS read neither source nor pattern, PAT codes read only the
    // pattern, and SRC codes read only the source.
    EXPECT_EQ(RopUsesSource(c.Rop), c.UsesSource) << std::hex << c.Rop;
    EXPECT_EQ(RopUsesPattern(c.Rop), c.UsesPattern) << std::hex << c.Rop;
  }
}

TEST(RasterOpsTest, ComposeOverRoundsToNearest) {
  // A fully opaque source replaces the destination, and a zero-alpha source leaves the destination
  // untouched, alpha 0x12 included.
  EXPECT_EQ(ComposeOver(0xFF102030, 0x00FFFFFF), 0xFF102030u);
  EXPECT_EQ(ComposeOver(0x00102030, 0x12345678), 0x12345678u);
  // 255 * 128 / 255 = 128; 0 * 128 + 255 * 127 = 32385 -> 127.
  EXPECT_EQ(ComposeOver(0x80FF0000, 0x0000FF00), 0xFF807F00u);
}
