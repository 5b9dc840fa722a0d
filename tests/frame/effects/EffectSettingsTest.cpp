// The effect settings: clamps, defaults and when their change events fire.
#include "controls/Blending.h"
#include "frame/effects/Animation.h"
#include "frame/effects/Shadow.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Counts every OnChange of the wrapped object. The handler captures `this`, so a TWatched must
// stay where it was built: a copy or move would keep counting into the old one.
template <class T>
struct TWatched {
  TWatched() { Object.OnChange = TNotifyEvent([this](TObject*) { ++Changes; }); }
  T Object;
  int Changes = 0;
};

// One setter call on a fresh animation. Assigned goes in, and Stored is what the getter must give
// back, e.g. Time 20 comes back as 50 and 10000 as 9000.
struct TIntCase {
  const char* Name;
  std::function<void(TLuAnimation&, int)> Set;
  std::function<int(const TLuAnimation&)> Get;
  int Assigned;
  int Stored;
};

}  // namespace

TEST(EffectSettingsTest, AnimationDefaultsAndClamps) {
  const TLuAnimation defaults;
  EXPECT_FALSE(defaults.GetEnabled());
  EXPECT_EQ(defaults.GetTime(), 400);
  EXPECT_EQ(defaults.GetResolution(), 1);
  EXPECT_EQ(defaults.GetTileCount(), 1);
  EXPECT_EQ(defaults.GetEffect(), keFade);
  EXPECT_EQ(defaults.GetDirection(), kdNone);

  auto time = [](TLuAnimation& a, int v) { a.SetTime(v); };
  auto resolution = [](TLuAnimation& a, int v) { a.SetResolution(v); };
  auto tiles = [](TLuAnimation& a, int v) { a.SetTileCount(v); };
  // The rows mark the clamp ranges: time 50 to 9000, resolution 1 to 10 and tile count 1 to 20.
  // Values on a bound or inside must come back unchanged.
  const TIntCase cases[] = {
      {"Time", time, &TLuAnimation::GetTime, 20, 50},
      {"Time", time, &TLuAnimation::GetTime, 50, 50},
      {"Time", time, &TLuAnimation::GetTime, 10000, 9000},
      {"Time", time, &TLuAnimation::GetTime, 1234, 1234},
      {"Resolution", resolution, &TLuAnimation::GetResolution, 0, 1},
      {"Resolution", resolution, &TLuAnimation::GetResolution, 11, 10},
      {"Resolution", resolution, &TLuAnimation::GetResolution, -3, 1},
      {"Resolution", resolution, &TLuAnimation::GetResolution, 7, 7},
      {"TileCount", tiles, &TLuAnimation::GetTileCount, 0, 1},
      {"TileCount", tiles, &TLuAnimation::GetTileCount, 25, 20},
      {"TileCount", tiles, &TLuAnimation::GetTileCount, 3, 3},
  };
  // Each case starts from a fresh animation, so an earlier clamp can't hide a later one.
  for (const TIntCase& c : cases) {
    TLuAnimation animation;
    c.Set(animation, c.Assigned);
    EXPECT_EQ(c.Get(animation), c.Stored) << c.Name << " := " << c.Assigned;
  }
}

TEST(EffectSettingsTest, BlendingValueIsClampedToAByte) {
  // Pairs of assigned and stored values: anything outside 0 to 255 is pinned to the nearer end.
  const int cases[][2] = {{-5, 0}, {300, 255}, {0, 0}, {255, 255}, {77, 77}};
  for (const auto& [assigned, stored] : cases) {
    TLuBlending blending;
    blending.SetValue(assigned);
    EXPECT_EQ(blending.GetValue(), stored) << assigned;
  }
}

TEST(EffectSettingsTest, ShadowSizeSwitchesTheShadowOffAtZeroOrLess) {
  struct TCase {
    int Size;
    bool Enabled;
    int Stored;
  };
  // Sizes above 20 are stored as 20 and keep the shadow on. A size of 0 or less is stored as given
  // but switches the shadow off, e.g. -3 stays -3 and disabled.
  const TCase cases[] = {{4, true, 4}, {20, true, 20}, {21, true, 20}, {100, true, 20}, {0, false, 0}, {-3, false, -3}};
  for (const TCase& c : cases) {
    TLuShadow shadow;
    shadow.SetEnabled(true);
    shadow.SetSize(c.Size);
    EXPECT_EQ(shadow.GetEnabled(), c.Enabled) << c.Size;
    EXPECT_EQ(shadow.GetSize(), c.Stored) << c.Size;
    // Enabling again after the size step must still give off whenever the stored size is not
    // positive, so enabling depends on the size.
    shadow.SetEnabled(true);
    EXPECT_EQ(shadow.GetEnabled(), c.Stored > 0) << "a shadow without width stays off: " << c.Size;
  }
}

// Each row: a step and how many change events it fires on a fresh object.
TEST(EffectSettingsTest, ChangeEventsFireOnEffectiveChangesAndOnAssign) {
  TWatched<TLuShadow> shadow;
  // Counts after a fresh object. SetSize(4) fires nothing because the shadow already holds 4. 30
  // clamps to 20 and fires; 25 clamps to 20 again, which is no change. Assigning the object to
  // itself still fires once.
  const std::pair<std::function<void()>, int> shadowSteps[] = {
      {[&] { shadow.Object.SetEnabled(true); }, 1},  {[&] { shadow.Object.SetEnabled(true); }, 0},
      {[&] { shadow.Object.SetSize(4); }, 0},        {[&] { shadow.Object.SetSize(30); }, 1},
      {[&] { shadow.Object.SetSize(25); }, 0},       {[&] { shadow.Object.SetSize(0); }, 1},
      {[&] { shadow.Object.Assign(&shadow.Object); }, 1},
  };
  // Subtracting the count taken before each step isolates that step's own events.
  for (size_t i = 0; i < std::size(shadowSteps); ++i) {
    const int before = shadow.Changes;
    shadowSteps[i].first();
    EXPECT_EQ(shadow.Changes - before, shadowSteps[i].second) << "shadow step " << i;
  }

  TWatched<TLuAnimation> animation;
  // Only effective changes fire. 400 is the default time. 20 is stored as 50 and fires, then 10
  // also clamps to 50 and doesn't. Resolution 1 and tile count 0 (clamped to 1) match the
  // defaults.
  const std::pair<std::function<void()>, int> animationSteps[] = {
      {[&] { animation.Object.SetTime(400); }, 0},         {[&] { animation.Object.SetTime(20); }, 1},
      {[&] { animation.Object.SetTime(10); }, 0},          {[&] { animation.Object.SetResolution(1); }, 0},
      {[&] { animation.Object.SetResolution(3); }, 1},     {[&] { animation.Object.SetTileCount(0); }, 0},
      {[&] { animation.Object.SetEffect(keDown); }, 1},    {[&] { animation.Object.SetDirection(kdRotate90); }, 1},
      {[&] { animation.Object.SetEnabled(true); }, 1},     {[&] { animation.Object.SetEnabled(true); }, 0},
  };
  for (size_t i = 0; i < std::size(animationSteps); ++i) {
    const int before = animation.Changes;
    animationSteps[i].first();
    EXPECT_EQ(animation.Changes - before, animationSteps[i].second) << "animation step " << i;
  }
}

// Assign copies all six settings and fires a single change event, not one per field.
TEST(EffectSettingsTest, AssignCopiesEverySetting) {
  TLuAnimation source;
  source.SetEnabled(true);
  source.SetTime(1000);
  source.SetResolution(4);
  source.SetTileCount(5);
  source.SetEffect(keSmoothRectIn);
  source.SetDirection(kdRotate270);
  TWatched<TLuAnimation> target;
  target.Object.Assign(&source);
  EXPECT_EQ(target.Changes, 1);
  EXPECT_TRUE(target.Object.GetEnabled());
  EXPECT_EQ(target.Object.GetTime(), 1000);
  EXPECT_EQ(target.Object.GetResolution(), 4);
  EXPECT_EQ(target.Object.GetTileCount(), 5);
  EXPECT_EQ(target.Object.GetEffect(), keSmoothRectIn);
  EXPECT_EQ(target.Object.GetDirection(), kdRotate270);

  TLuShadow shadow;
  shadow.SetEnabled(true);
  shadow.SetSize(9);
  TWatched<TLuShadow> copy;
  copy.Object.Assign(&shadow);
  EXPECT_EQ(copy.Changes, 1);
  EXPECT_TRUE(copy.Object.GetEnabled());
  EXPECT_EQ(copy.Object.GetSize(), 9);
}
