// The screen capture on a fake screen whose pixel at (x, y) tells its place:
// what is read from the screen, and what the reused part holds.
#include "frame/effects/ScreenCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Opaque pixel with x in bits 12 to 23 and y in bits 0 to 11, so each pixel names its own place,
// up to 4096 in each direction.
TKColor ScreenPixel(int x, int y) { return 0xFF000000 | (TKColor(x & 0xFFF) << 12) | TKColor(y & 0xFFF); }

// Logs every rectangle asked for. When Broken, Read returns an empty surface, as a failed screen
// read would.
struct TFakeScreen {
  std::vector<TRect> Reads;
  bool Broken = false;

  TSurface Read(const TRect& area) {
    Reads.push_back(area);
    if (Broken) return {};
    TSurface pixels(area.Width(), area.Height());
    for (int y = 0; y < area.Height(); ++y)
      for (int x = 0; x < area.Width(); ++x) pixels.Row(y)[x] = ScreenPixel(area.Left + x, area.Top + y);
    return pixels;
  }
};

// The capture must match the fake screen over `area` exactly, in size and in every pixel.
void ExpectShows(const TLuScreenCapture& capture, const TRect& area) {
  ASSERT_EQ(capture.Bitmap().Width(), area.Width());
  ASSERT_EQ(capture.Bitmap().Height(), area.Height());
  for (int y = 0; y < area.Height(); ++y)
    for (int x = 0; x < area.Width(); ++x)
      ASSERT_EQ(capture.Bitmap().GetPixel(x, y), ScreenPixel(area.Left + x, area.Top + y)) << x << "," << y;
}

}  // namespace

TEST(ScreenCaptureTest, ReadsOnlyWhatTheLastCaptureLacks) {
  TFakeScreen screen;
  TLuScreenCapture capture([&](const TRect& area) { return screen.Read(area); });
  capture.Capture({100, 50, 140, 80});
  EXPECT_EQ(screen.Reads, (std::vector<TRect>{{100, 50, 140, 80}}));
  ExpectShows(capture, {100, 50, 140, 80});

  struct TMove {
    TRect To;
    std::vector<TRect> Reads;
  };
  // Each move starts from the previous one. The expected reads are the strips of the new area that
  // the last capture lacks. Up and left from (105, 50, 145, 80) to (103, 47, 143, 77) reads the
  // top rows 47 to 50 and the left columns 103 to 105, both full length.
  const TMove moves[] = {
      {{100, 50, 140, 80}, {}},                                          // the same place: nothing
      {{105, 50, 145, 80}, {{140, 50, 145, 80}}},                        // right: the new columns
      {{103, 47, 143, 77}, {{103, 47, 143, 50}, {103, 47, 105, 77}}},    // up and left
      {{103, 47, 150, 90}, {{143, 47, 150, 90}, {103, 77, 150, 90}}},    // grown
      {{500, 500, 510, 505}, {{500, 500, 510, 505}}},                    // far away: all of it
  };
  for (const TMove& move : moves) {
    screen.Reads.clear();
    capture.Capture(move.To);
    // Sorted by top, then left, because only the set of reads is checked, not their order.
    std::sort(screen.Reads.begin(), screen.Reads.end(), [](const TRect& a, const TRect& b) {
      return std::tie(a.Top, a.Left, a.Bottom, a.Right) < std::tie(b.Top, b.Left, b.Bottom, b.Right);
    });
    EXPECT_EQ(screen.Reads, move.Reads) << move.To.Left << "," << move.To.Top;
    ExpectShows(capture, move.To);
    EXPECT_EQ(capture.LastArea(), move.To);
  }
}

TEST(ScreenCaptureTest, ForgettingReadsEverythingAgain) {
  TFakeScreen screen;
  TLuScreenCapture capture([&](const TRect& area) { return screen.Read(area); });
  capture.Capture({0, 0, 10, 10});
  // After Forget nothing is reused, so the same area is read whole again.
  capture.Forget();
  screen.Reads.clear();
  capture.Capture({0, 0, 10, 10});
  EXPECT_EQ(screen.Reads, (std::vector<TRect>{{0, 0, 10, 10}}));
}

TEST(ScreenCaptureTest, AnUnreadableScreenKeepsTheOldPixels) {
  TFakeScreen screen;
  TLuScreenCapture capture([&](const TRect& area) { return screen.Read(area); });
  capture.Capture({10, 10, 20, 20});
  screen.Broken = true;
  // With the read failing, the old 10 x 10 pixels stay, yet LastArea already reports the new area.
  capture.Capture({30, 30, 45, 40});
  ExpectShows(capture, {10, 10, 20, 20});
  EXPECT_EQ(capture.LastArea(), (TRect{30, 30, 45, 40}));
}
