// Larger pictures to look at: every transition at 0, 50 and 100 % and a
// translucent window with a shadow, over a busy background. The ends are
// checked against the two pictures; the middles are saved as PNG files in
// the test output folder (effects-*.png) for the eye.
#include "frame/effects/Composition.h"
#include "frame/effects/ShowAnimation.h"

#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/image/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int Width = 120, Height = 80;

std::filesystem::path OutputFolder() {
  const std::filesystem::path folder = KELVARO_TEST_OUTPUT;
  std::filesystem::create_directories(folder);
  return folder;
}

void Save(const TLuBitmap& bitmap, const std::string& name) {
  TSurface pixels;
  bitmap.AssignTo(pixels);
  SavePngFile(OutputFolder() / ("effects-" + name + ".png"), pixels);
}

// Stripes and a checkerboard: anything that bleeds through shows.
void PaintBusy(TLuBitmap& bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      bitmap.SetPixel(x, y, ((x / 8 + y / 8) % 2) ? 0xFFE8D040 : (x % 6 < 3 ? 0xFF2040C0 : 0xFFC02040));
}

// A window: a grey frame, a white client with a blue ramp, a key-colour corner.
void PaintWindow(TLuBitmap& bitmap, const TRect& client) {
  bitmap.Clear(0xFF808890);
  for (int y = client.Top; y < client.Bottom; ++y)
    for (int x = client.Left; x < client.Right; ++x)
      bitmap.SetPixel(x, y, MakeKColor(uint8_t(255 - x), uint8_t(255 - x), 255, 255));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6 - y; ++x) bitmap.SetPixel(x, y, ckTransparent);
}

// Stops the animation after the frame at a chosen progress and keeps it.
class TOneFrameClock final : public TLuAnimationClock {
public:
  TOneFrameClock(TLuBitmap& canvas, uint64_t at, TLuBitmap& kept) : FCanvas(canvas), FAt(at), FKept(kept) {}
  uint64_t Now() override {
    if (FCalls++ == 0) return 0;
    FCanvas.Draw(FKept, 0, 0);
    return FCalls == 2 && FAt < 1000 ? FAt : 1000;
  }

private:
  TLuBitmap& FCanvas;
  uint64_t FAt;
  TLuBitmap& FKept;
  int FCalls = 0;
};

}  // namespace

TEST(EffectPicturesTest, EveryTransitionAtTheStartHalfWayAndTheEnd) {
  TLuBitmap image, background, canvas, kept;
  for (TLuBitmap* bitmap : {&image, &background, &canvas, &kept}) bitmap->SetSize(Width, Height);
  PaintWindow(image, {4, 20, Width - 4, Height - 4});
  PaintBusy(background);
  for (int effect = keFade; effect <= keSmoothRectOut; ++effect) {
    const std::string name = std::string(EnumTypeInfo(TkeEffect(effect)).NameOf(effect));
    TLuAnimation animation;
    animation.SetEffect(TkeEffect(effect));
    animation.SetTime(1000);
    animation.SetTileCount(effect == kePixel ? 2 : 1);
    // The first frame, taken before the clock moves: all background.
    TOneFrameClock first(canvas, 1000, kept);
    background.Draw(canvas, 0, 0);
    ExecuteAnimation(*canvas.DC(), 0, 0, animation, image, background, first);
    EXPECT_TRUE(std::equal(kept.Pixels().begin(), kept.Pixels().end(), background.Pixels().begin())) << name;
    // The image with its key corner left out: what the screen held shows there.
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) {
        const TKColor expected = IsKeyColor(image.GetPixel(x, y)) ? background.GetPixel(x, y) : image.GetPixel(x, y);
        ASSERT_EQ(canvas.GetPixel(x, y), expected) << name << " " << x << "," << y;
      }
    TOneFrameClock middle(canvas, 500, kept);
    ExecuteAnimation(*canvas.DC(), 0, 0, animation, image, background, middle);
    Save(kept, name + "-050");
  }
  Save(background, "background");
  Save(image, "window");
}

TEST(EffectPicturesTest, TranslucentWindowWithShadow) {
  constexpr int shadow = 6;
  const TRect client{4, 20, Width - shadow - 4, Height - shadow - 4};
  TLuBitmap window, capture;
  window.SetSize(Width, Height);
  capture.SetSize(Width, Height);
  PaintBusy(capture);
  PaintShadow(window, client, shadow, capture);
  TLuBitmap frame;
  frame.SetSize(Width - shadow, Height - shadow);
  PaintWindow(frame, client);
  frame.Draw(window, 0, 0);
  ComposeFrameTranslucency(window, {Width - shadow, Height - shadow}, client, capture, 200);
  ComposeTranslucent(window, client, capture, {0, 0}, 200);
  // A pixel far in the shadow's body: the shadow colour at alpha 128 over the background.
  EXPECT_EQ(window.GetPixel(Width - 5, Height / 2),
            BlendPixel(0x803F3F3F, capture.GetPixel(Width - 5, Height / 2)));
  Save(window, "translucent-shadow");
}
