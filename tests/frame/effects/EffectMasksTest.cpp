// The transition masks on an 8 x 8 mask at the start, the middle and the end,
// against pictures worked out from each effect's rule by hand.
#include "MaskPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

constexpr int Side = 8;

const std::string Empty = "........\n........\n........\n........\n........\n........\n........\n........\n";
const std::string Full = "########\n########\n########\n########\n########\n########\n########\n########\n";

struct TMaskCase {
  TkeEffect Effect;
  int Progress;
  std::string Picture;
  TMaskLegend Legend;
};

// Half way every procedure's value is 50 * 255 / 100 rounded, 128 ('o'); the
// smooth ones fall by a fixed step per ring: (100 - k * 100 / n) * 255 / 100.
const TMaskLegend Half = {{'o', 128}};
const TMaskLegend DiamondSteps = {{'4', 204}, {'3', 153}, {'2', 102}, {'1', 51}};
const TMaskLegend DiamondStepsInverted = {{'1', 204}, {'2', 153}, {'3', 102}, {'4', 51}};
const TMaskLegend RectSteps = {{'2', 170}, {'1', 86}};
const TMaskLegend RectStepsInverted = {{'1', 169}, {'2', 85}};

const TMaskCase MaskCases[] = {
    {keFade, 50, "oooooooo\noooooooo\noooooooo\noooooooo\noooooooo\noooooooo\noooooooo\noooooooo\n", Half},
    // c = d = 7 * 50 / 100 = 3: anti-diagonals x + y = 0 .. 6.
    {keDiagonal, 50, "ooooooo.\noooooo..\nooooo...\noooo....\nooo.....\noo......\no.......\n........\n", Half},
    {keDown, 50, "oooooooo\noooooooo\noooooooo\noooooooo\n........\n........\n........\n........\n", Half},
    // n = 4 * 50 / 100 = 2: rows 0..2 and 7 down to 5.
    {keIn, 50, "oooooooo\noooooooo\noooooooo\n........\n........\noooooooo\noooooooo\noooooooo\n", Half},
    {keOut, 50, "........\n........\noooooooo\noooooooo\noooooooo\noooooooo\noooooooo\n........\n", Half},
    // e = 4: square rings 0..2 round (4, 4).
    {keRectOut, 50, "........\n........\n..ooooo.\n..ooooo.\n..ooooo.\n..ooooo.\n..ooooo.\n........\n", Half},
    {keRectIn, 50, "oooooooo\noooooooo\noo.....o\noo.....o\noo.....o\noo.....o\noo.....o\noooooooo\n", Half},
    // e = 50 * 20 / 100 = 10, n = 5: diamond rings |dx| + |dy| = k fall 255, 204, 153, 102, 51, 0.
    {keDiamondOut, 50, "....1...\n...121..\n..12321.\n.1234321\n1234#432\n.1234321\n..12321.\n...121..\n", DiamondSteps},
    {keDiamondIn, 50, "####1###\n###121##\n##12321#\n#1234321\n1234.432\n#1234321\n##12321#\n###121##\n",
     DiamondStepsInverted},
    // e = 50 * round(12.8) / 100 = 6, n = 3: square rings fall 255, 170, 86, 0.
    {keSmoothRectOut, 50, "........\n........\n..11111.\n..12221.\n..12#21.\n..12221.\n..11111.\n........\n",
     RectSteps},
    {keSmoothRectIn, 50, "########\n########\n##11111#\n##12221#\n##12.21#\n##12221#\n##11111#\n########\n",
     RectStepsInverted},
};

}  // namespace

TEST(EffectMasksTest, HalfWayPictures) {
  for (const TMaskCase& c : MaskCases) {
    const auto mask = EffectMask(EffectProcedure(c.Effect), Side, Side, c.Progress);
    EXPECT_EQ(MaskPicture(mask, Side, c.Legend), c.Picture) << EnumTypeInfo(c.Effect).NameOf(c.Effect);
  }
}

TEST(EffectMasksTest, EveryEffectStartsEmptyAndEndsFull) {
  for (int effect = keFade; effect <= keSmoothRectOut; ++effect) {
    const TEffectProc procedure = EffectProcedure(TkeEffect(effect));
    ASSERT_NE(procedure, nullptr) << effect;
    EXPECT_EQ(MaskPicture(EffectMask(procedure, Side, Side, 0), Side, {}), Empty) << effect;
    EXPECT_EQ(MaskPicture(EffectMask(procedure, Side, Side, 100), Side, {}), Full) << effect;
  }
  EXPECT_EQ(EffectProcedure(keRandomSelect), nullptr);
  EXPECT_EQ(EffectProcedure(TkeEffect(99)), nullptr);
}

// n = 50 * round(sqrt(128) * 2.5) / 100 = 14 anti-diagonal lines x + y = k,
// falling (100 - k * 100 / 14) * 255 / 100.
TEST(EffectMasksTest, SmoothDiagonalFallsAlongTheAntiDiagonals) {
  const auto mask = EffectMask(ProcSmoothDiagonal, Side, Side, 50);
  const uint8_t byLine[15] = {255, 237, 219, 201, 183, 165, 147, 127, 109, 91, 73, 56, 38, 20, 0};
  for (int y = 0; y < Side; ++y)
    for (int x = 0; x < Side; ++x) EXPECT_EQ(mask[size_t(x + y * Side)], byLine[x + y]) << x << "," << y;
}

TEST(EffectMasksTest, PixelChoosesAGrowingSetOfDistinctCells) {
  std::vector<uint8_t> before(Side * Side, 0);
  for (int progress : {10, 25, 50, 75, 100}) {
    const auto mask = EffectMask(ProcPixel, Side, Side, progress);
    const int set = int(std::count(mask.begin(), mask.end(), uint8_t(255)));
    EXPECT_EQ(set, (Side * Side * progress + 50) / 100) << progress;
    EXPECT_EQ(set + std::count(mask.begin(), mask.end(), uint8_t(0)), Side * Side);
    for (size_t i = 0; i < mask.size(); ++i) EXPECT_TRUE(!before[i] || mask[i]) << "cell " << i << " went out";
    EXPECT_EQ(EffectMask(ProcPixel, Side, Side, progress), mask) << "the same cells every frame";
    before = mask;
  }
}

// At 10 %: round(6.4) = 6 cells chosen as for kePixel; only columns up to
// round(0.1 * 15) = 2 show, each at round(round(20 - i * 0.8 / 10) / 100 * 255) = 51.
TEST(EffectMasksTest, PixelLineRevealsTheChosenCellsColumnByColumn) {
  const auto chosen = EffectMask(ProcPixel, Side, Side, 10);
  const auto mask = EffectMask(ProcPixelLine, Side, Side, 10);
  for (int y = 0; y < Side; ++y)
    for (int x = 0; x < Side; ++x) {
      const size_t i = size_t(x + y * Side);
      EXPECT_EQ(mask[i], chosen[i] && x <= 2 ? 51 : 0) << x << "," << y;
    }
}

// A mask too small for two rings has one ring at the progress's full value
// instead of dividing by zero rings.
TEST(EffectMasksTest, SmoothEffectsOnATinyMask) {
  for (TEffectProc procedure : {ProcDiamondSmoothOut, ProcSmoothRectOut, ProcSmoothDiagonal}) {
    const auto mask = EffectMask(procedure, 1, 1, 10);
    EXPECT_EQ(mask[0], 51);
  }
}
