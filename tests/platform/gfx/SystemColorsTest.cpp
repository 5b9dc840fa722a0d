/*
 * Checks the fixed system colour table behind GetSysColor, including black for indices outside the
 * table. It also checks ResolveColor, which turns flagged values into table colours and otherwise
 * keeps only the three colour bytes.
 */
#include "platform/gfx/SystemColors.h"

#include <gtest/gtest.h>

TEST(SystemColorsTest, ClassicPaletteValues) {
  struct TCase {
    int Index;
    COLORREF Color;
  };
  // COLOR_HIGHLIGHT shares the active caption colour.
  const TCase cases[] = {
      {COLOR_BTNFACE, RGB(212, 208, 200)},    {COLOR_BTNSHADOW, RGB(128, 128, 128)},
      {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)}, {COLOR_3DDKSHADOW, RGB(64, 64, 64)},
      {COLOR_ACTIVECAPTION, RGB(10, 36, 106)},  {COLOR_GRADIENTACTIVECAPTION, RGB(166, 202, 240)},
      {COLOR_WINDOW, RGB(255, 255, 255)},       {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
      {COLOR_INFOBK, RGB(255, 255, 225)},       {COLOR_HIGHLIGHT, RGB(10, 36, 106)},
  };
  for (const TCase& c : cases) EXPECT_EQ(GetSysColor(c.Index), c.Color) << "index " << c.Index;
  EXPECT_EQ(COLOR_BTNFACE, 15);
  EXPECT_EQ(COLOR_MENUBAR, 30);
}

TEST(SystemColorsTest, UnknownIndexIsBlack) {
  EXPECT_EQ(GetSysColor(-1), 0u);
  // Index 31 lies just past COLOR_MENUBAR (30), so it reads as unknown.
  EXPECT_EQ(GetSysColor(31), 0u);
}

TEST(SystemColorsTest, ResolveColorMapsSystemColoursAndDropsTheHighByte) {
  EXPECT_EQ(ResolveColor(SYSCOLOR_FLAG | COLOR_BTNFACE), RGB(212, 208, 200));
  // 0x8000000D is read as table index 0x0D and gives RGB(10, 36, 106).
  EXPECT_EQ(ResolveColor(0x8000000D), RGB(10, 36, 106));
  // A flagged index that is not in the table resolves to black.
  EXPECT_EQ(ResolveColor(0x800000FF), 0u);
  EXPECT_EQ(ResolveColor(RGB(1, 2, 3)), RGB(1, 2, 3));
  // A plain colour loses its top byte and keeps the other three.
  EXPECT_EQ(ResolveColor(0x02123456), 0x00123456u);
}
