// The show transition on a 4 x 4 window, played on a bitmap canvas with the
// headless display's clock moved on by the test after every frame.
#include "frame/effects/ShowAnimation.h"

#include "platform/backend/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr TKColor Window = 0xFF2060A0, Behind = 0xFFE0C080, Screen = 0xFF101010;

// Reads the headless display's clock; after each frame it keeps the canvas
// and lets `step` milliseconds pass.
class TSteppingClock final : public TLuAnimationClock {
public:
  TSteppingClock(THeadlessDriver& driver, TLuBitmap& canvas, uint64_t step)
      : FDriver(driver), FCanvas(canvas), FStep(step) {}
  uint64_t Now() override {
    if (FStarted) {
      Frames.emplace_back(FCanvas.Pixels().begin(), FCanvas.Pixels().end());
      FDriver.Display().AdvanceClock(FStep);
    }
    FStarted = true;
    return FDriver.Display().TickCount();
  }
  std::vector<std::vector<TKColor>> Frames;

private:
  THeadlessDriver& FDriver;
  TLuBitmap& FCanvas;
  uint64_t FStep;
  bool FStarted = false;
};

class TShowAnimationTest : public ::testing::Test {
protected:
  TShowAnimationTest() {
    for (TLuBitmap* bitmap : {&Image, &Background, &Canvas}) bitmap->SetSize(4, 4);
    Image.Clear(Window);
    Background.Clear(Behind);
    Canvas.Clear(Screen);
  }
  // Plays at (0, 0) of the canvas, one frame every `step` ms.
  std::vector<std::vector<TKColor>> Play(const TLuAnimation& animation, uint64_t step) {
    TSteppingClock clock(Driver, Canvas, step);
    ExecuteAnimation(*Canvas.DC(), 0, 0, animation, Image, Background, clock);
    return clock.Frames;
  }
  static std::unique_ptr<TLuAnimation> Settings(TkeEffect effect, int time, TLuDirection direction = kdNone) {
    auto animation = std::make_unique<TLuAnimation>();
    animation->SetEffect(effect);
    animation->SetTime(time);
    animation->SetDirection(direction);
    return animation;
  }

  THeadlessDriver Driver;
  TLuBitmap Image, Background, Canvas;
};

// The window pixel blended over the background at a mask value.
TKColor Blended(uint8_t value) { return BlendPixel((Window & KColorRGBMask) | (TKColor(value) << 24), Behind); }

// 'W' the window, '.' what lies behind, other letters the window blended in
// at a mask value of the legend.
std::string Picture(const std::vector<TKColor>& pixels, const std::map<char, uint8_t>& legend) {
  std::map<TKColor, char> names = {{Window, 'W'}, {Behind, '.'}, {Screen, 's'}};
  for (const auto& [name, value] : legend) names.emplace(Blended(value), name);
  std::string picture;
  for (size_t i = 0; i < pixels.size(); ++i) {
    const auto it = names.find(pixels[i]);
    picture += it == names.end() ? '?' : it->second;
    if (i % 4 == 3) picture += '\n';
  }
  return picture;
}

struct TFrameCase {
  TkeEffect Effect;
  TLuDirection Direction;
  std::string Middle;
  std::map<char, uint8_t> Legend;
};

}  // namespace

// 400 ms in steps of 100: frames at 0, 25, 50 and 75 %, then the image itself.
TEST_F(TShowAnimationTest, FramesFollowTheClock) {
  const auto frames = Play(*Settings(keFade, 400), 100);
  ASSERT_EQ(frames.size(), 4u);
  const uint8_t values[] = {0, 64, 128, 191};  // round(p / 100 * 255)
  for (size_t i = 0; i < frames.size(); ++i)
    EXPECT_EQ(Picture(frames[i], {{'o', values[i]}}), i == 0 ? "....\n....\n....\n....\n" : "oooo\noooo\noooo\noooo\n")
        << "frame " << i;
  EXPECT_EQ(Picture({Canvas.Pixels().begin(), Canvas.Pixels().end()}, {}), "WWWW\nWWWW\nWWWW\nWWWW\n");
  EXPECT_EQ(Driver.Display().TickCount(), 400u);
}

TEST_F(TShowAnimationTest, ASlowFrameEndsTheAnimationSooner) {
  EXPECT_EQ(Play(*Settings(keFade, 400), 250).size(), 2u);
  EXPECT_EQ(Play(*Settings(keFade, 400), 400).size(), 1u);
}

// The 4 x 4 window has a 5 x 5 mask (4 div 1 div 1 + 1); at 50 % each effect
// fills it as worked out beside each case, and the window shows its top-left
// 4 x 4 cells (turned by the direction). 'o' is the half-way value 128.
TEST_F(TShowAnimationTest, FirstMiddleAndLastFrames) {
  const std::map<char, uint8_t> half = {{'o', 128}};
  const TFrameCase cases[] = {
      {keFade, kdNone, "oooo\noooo\noooo\noooo\n", half},
      {keDiagonal, kdNone, "oooo\noooo\nooo.\noo..\n", half},  // x + y <= 4
      {keDown, kdNone, "oooo\noooo\noooo\n....\n", half},      // mask rows 0..2
      {keDown, kdNoRotate, "oooo\noooo\noooo\n....\n", half},
      {keDown, kdRotate180, "....\n....\noooo\noooo\n", half},  // from the bottom up
      {keDown, kdRotate90, "..oo\n..oo\n..oo\n..oo\n", half},   // from the right
      {keDown, kdRotate270, "ooo.\nooo.\nooo.\nooo.\n", half},  // from the left
      {keIn, kdNone, "oooo\noooo\n....\noooo\n", half},        // rows 0, 1 and 4, 3
      {keOut, kdNone, "....\noooo\noooo\noooo\n", half},       // rows 1..3
      {keRectOut, kdNone, "....\n.ooo\n.ooo\n.ooo\n", half},   // rings 0, 1 round (2, 2)
      {keRectIn, kdNone, "oooo\no...\no...\no...\n", half},
      // round(12.5) = 12, e = 6, n = 3: rings fall 255, 170 ('2'), 86 ('1'), 0.
      {keDiamondOut, kdNone, "..1.\n.121\n12W2\n.121\n", {{'1', 86}, {'2', 170}}},
      {keDiamondIn, kdNone, "WW1W\nW121\n12.2\nW121\n", {{'1', 169}, {'2', 85}}},
      // round(8.0) = 8, e = 4, n = 2: rings fall 255, 127 ('1'), 0.
      {keSmoothRectOut, kdNone, "....\n.111\n.1W1\n.111\n", {{'1', 127}}},
      {keSmoothRectIn, kdNone, "WWWW\nWooo\nWo.o\nWooo\n", half},
      // n = 50 * round(sqrt(50) * 2.5) / 100 = 9 lines x + y = k falling by (100 - k * 100 / 9) * 255 / 100.
      {keSmoothDiagonal, kdNone, "Wabc\nabcd\nbcde\ncdef\n",
       {{'a', 226}, {'b', 198}, {'c', 170}, {'d', 142}, {'e', 114}, {'f', 86}}},
  };
  for (const TFrameCase& c : cases) {
    Canvas.Clear(Screen);
    const auto frames = Play(*Settings(c.Effect, 200, c.Direction), 100);
    const std::string name = std::string(EnumTypeInfo(c.Effect).NameOf(c.Effect)) + " " +
                             std::string(EnumTypeInfo(c.Direction).NameOf(c.Direction));
    ASSERT_EQ(frames.size(), 2u) << name;
    EXPECT_EQ(Picture(frames[0], {}), "....\n....\n....\n....\n") << name;
    EXPECT_EQ(Picture(frames[1], c.Legend), c.Middle) << name;
    EXPECT_EQ(Picture({Canvas.Pixels().begin(), Canvas.Pixels().end()}, {}), "WWWW\nWWWW\nWWWW\nWWWW\n") << name;
  }
}

TEST_F(TShowAnimationTest, KeyColouredWindowPixelsNeverCoverTheBackground) {
  Image.SetPixel(1, 2, ckTransparent | 0xFF000000);
  const auto frames = Play(*Settings(keFade, 300), 100);
  ASSERT_EQ(frames.size(), 3u);
  for (const auto& frame : frames) EXPECT_EQ(frame[1 + 2 * 4], Behind);
  EXPECT_EQ(Canvas.GetPixel(1, 2), Behind);
  EXPECT_EQ(Canvas.GetPixel(2, 2), Window);
}

TEST_F(TShowAnimationTest, NothingWithoutPicturesOrAProcedure) {
  TLuBitmap none, other;
  other.SetSize(3, 4);
  const std::pair<const TLuBitmap*, const TLuBitmap*> pictures[] = {{&none, &Background}, {&Image, &none}, {&Image, &other}};
  for (const auto& [image, background] : pictures) {
    TSteppingClock clock(Driver, Canvas, 100);
    ExecuteAnimation(*Canvas.DC(), 0, 0, *Settings(keFade, 200), *image, *background, clock);
    EXPECT_TRUE(clock.Frames.empty());
  }
  EXPECT_TRUE(Play(*Settings(keRandomSelect, 200), 100).empty());
  EXPECT_EQ(Picture({Canvas.Pixels().begin(), Canvas.Pixels().end()}, {}), "ssss\nssss\nssss\nssss\n");
}

TEST(ResolveEffectTest, RandomSelectPicksOneOfTheFourteen) {
  EXPECT_EQ(ResolveEffect(keRandomSelect, 0), keFade);
  EXPECT_EQ(ResolveEffect(keRandomSelect, 13), keSmoothRectOut);
  EXPECT_EQ(ResolveEffect(keRandomSelect, 14), keFade);
  EXPECT_EQ(ResolveEffect(keDown, 5), keDown);
}

// The headless display's clock stands still unless a test moves it; on the
// display clock the animation then runs by real time instead of for ever.
TEST_F(TShowAnimationTest, EndsOnADisplayClockThatStandsStill) {
  for (TkeEffect effect : {keFade, keRandomSelect}) {
    Canvas.Clear(Screen);
    ExecuteAnimation(*Canvas.DC(), 0, 0, *Settings(effect, 50), Image, Background);
    EXPECT_EQ(Picture({Canvas.Pixels().begin(), Canvas.Pixels().end()}, {}), "WWWW\nWWWW\nWWWW\nWWWW\n");
  }
  EXPECT_EQ(Driver.Display().TickCount(), 0u);
}
