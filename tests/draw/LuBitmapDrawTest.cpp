#include "draw/LuBitmap.h"

#include "BitmapFixtures.h"

#include <gtest/gtest.h>

namespace {

using TRows = std::vector<std::vector<TKColor>>;

constexpr TKColor Paper = 0xFF0A0B0C;

std::unique_ptr<TLuBitmap> MakePaper(int width, int height) {
  auto target = std::make_unique<TLuBitmap>();
  target->SetSize(width, height);
  target->Clear(Paper);
  return target;
}

// A context over a surface that offers no pixel memory, as window contexts do.
std::unique_ptr<TDC> WindowStyleContext(TSurface& surface) {
  return std::make_unique<TDC>(surface, TPoint{0, 0}, TRegion(surface.Bounds()), TPixelAccess::ThroughCalls);
}

}  // namespace

// Which source column (or row) each target pixel gets, for the three sizes
// of scaled copy and for destinations clipped by the target.
TEST(LuBitmapDrawTest, ScaledCopyMapsColumnsAndRowsIn16Dot16) {
  struct TCase {
    const char* What;
    int SourceLength;
    TRect Dest;  // along x; the same case is run transposed along y
    std::vector<int> Expected;
  } cases[] = {
      {"10 to 20 doubles", 10, {0, 0, 20, 1}, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9}},
      {"10 to 5 takes every other", 10, {0, 0, 5, 1}, {0, 2, 4, 6, 8}},
      {"20 to 1 takes the first", 20, {0, 0, 1, 1}, {0}},
      {"3 to 7 truncates the step", 3, {0, 0, 7, 1}, {0, 0, 0, 1, 1, 2, 2}},
      // Clipped on the left, the start is MulDiv(SW * skipped, 65535, DW): one column early.
      {"unscaled clipped by 3", 10, {-3, 0, 7, 1}, {2, 3, 4, 5, 6, 7, 8}},
      {"doubled clipped by 5", 10, {-5, 0, 15, 1}, {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const int targetLength = int(c.Expected.size());
    auto row = MakeCoordinateBitmap(c.SourceLength, 1);
    auto rowTarget = MakePaper(targetLength, 1);
    row->Draw(*rowTarget, c.Dest, row->Bounds());
    EXPECT_EQ(SourceColumns(*rowTarget, 0), c.Expected);

    auto column = MakeCoordinateBitmap(1, c.SourceLength);
    auto columnTarget = MakePaper(1, targetLength);
    column->Draw(*columnTarget, TRect{c.Dest.Top, c.Dest.Left, c.Dest.Bottom, c.Dest.Right}, column->Bounds());
    std::vector<int> rows;
    for (int y = 0; y < targetLength; ++y) rows.push_back(KColorGreen(columnTarget->GetPixel(0, y)));
    EXPECT_EQ(rows, c.Expected);
  }
}

TEST(LuBitmapDrawTest, UnscaledFormsPlaceTheSourceRect) {
  auto source = MakeCoordinateBitmap(4, 4);
  auto target = MakePaper(4, 3);
  source->Draw(*target, 1, 1, TRect{2, 1, 5, 3});  // reaches past the source: edge pixels repeat
  EXPECT_EQ(PixelRows(*target), (TRows{{Paper, Paper, Paper, Paper},
                                       {Paper, CoordinatePixel(2, 1), CoordinatePixel(3, 1), CoordinatePixel(3, 1)},
                                       {Paper, CoordinatePixel(2, 2), CoordinatePixel(3, 2), CoordinatePixel(3, 2)}}))
      << Dump(*target);

  auto whole = MakeCoordinateBitmap(2, 1);
  whole->Draw(*target, 2, 0);
  EXPECT_EQ(target->GetPixel(2, 0), CoordinatePixel(0, 0));
  EXPECT_EQ(target->GetPixel(3, 0), CoordinatePixel(1, 0));
}

TEST(LuBitmapDrawTest, EmptyOrMissingRectsDrawNothing) {
  auto source = MakeCoordinateBitmap(4, 4);
  auto target = MakePaper(3, 3);
  const TRows untouched = PixelRows(*target);
  const struct {
    TRect Dest, Source;
  } cases[] = {
      {{0, 0, 3, 3}, {1, 1, 1, 3}},      // empty source
      {{0, 0, 3, 3}, {3, 3, 1, 1}},      // inverted source
      {{0, 0, 0, 3}, {0, 0, 2, 2}},      // empty destination
      {{0, 0, 3, 3}, {4, 0, 8, 4}},      // source misses the bitmap
      {{3, 0, 6, 3}, {0, 0, 2, 2}},      // destination misses the target
      {{-9, -9, -1, -1}, {0, 0, 2, 2}},  // ... on the other side
  };
  for (const auto& c : cases) source->Draw(*target, c.Dest, c.Source);
  TLuBitmap empty;
  empty.Draw(*target, {0, 0, 3, 3}, {0, 0, 3, 3});
  source->Draw(empty, {0, 0, 3, 3}, {0, 0, 3, 3});
  EXPECT_EQ(PixelRows(*target), untouched);
}

TEST(LuBitmapDrawTest, TilingCutsEdgeTilesFromTheTopLeftOfTheSource) {
  auto sheet = MakeCoordinateBitmap(8, 8);
  const TRect cell{2, 1, 5, 4};  // a 3x3 tile not at the sheet's origin
  auto target = MakePaper(9, 6);
  sheet->DrawTile(*target, {1, 1, 8, 5}, cell);  // 7x4
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 9; ++x) {
      const bool inside = x >= 1 && x < 8 && y >= 1 && y < 5;
      // Full tiles at columns 0 and 3, a 1-wide tile at 6, 1-high tiles in row 3.
      const TKColor expected = inside ? CoordinatePixel(cell.Left + (x - 1) % 3, cell.Top + (y - 1) % 3) : Paper;
      ASSERT_EQ(target->GetPixel(x, y), expected) << "at " << x << "," << y << "\n" << Dump(*target);
    }
}

TEST(LuBitmapDrawTest, TilingWithAnEmptySourceDrawsNothing) {
  auto sheet = MakeCoordinateBitmap(4, 4);
  auto target = MakePaper(4, 4);
  sheet->DrawTile(*target, {0, 0, 4, 4}, {1, 1, 1, 3});
  sheet->DrawTile(*target, {0, 0, 4, 4}, {3, 3, 1, 1});
  EXPECT_EQ(PixelRows(*target), PixelRows(*MakePaper(4, 4)));
}

TEST(LuBitmapDrawTest, BitmapTargetsCopyOrBlendBySourceAlphaBlend) {
  auto source = MakeBitmap({{0x00FFFFFF, 0xFF123456, 0x80FFFFFF, ckTransparent}});
  auto target = MakeBitmap({{0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000}});
  source->Draw(*target, 0, 0);
  EXPECT_EQ(PixelRows(*target), PixelRows(*source));  // plain copy, key and alpha 0 included

  target->Clear(0xFF000000);
  source->SetAlphaBlend(true);
  source->Draw(*target, 0, 0);
  EXPECT_EQ(PixelRows(*target), (TRows{{0xFF000000, 0xFF123456, 0xBF808080, 0xFF000000}}));

  target->Clear(0xFF000000);
  source->DrawTile(*target, {0, 0, 4, 1}, {2, 0, 3, 1});
  EXPECT_EQ(PixelRows(*target), (TRows{{0xBF808080, 0xBF808080, 0xBF808080, 0xBF808080}}));
}

TEST(LuBitmapDrawTest, CanvasDrawsKeyOutTransparentPixelsOnly) {
  auto source = MakeBitmap({{0x007F007F, 0xFF7F007F, 0x00123456, 0x80FFFFFF}});
  auto canvas = MakePaper(4, 1);
  source->Draw(*canvas->DC(), 0, 0, true);
  // Key pixels (any alpha) stay out; the rest is copied with its alpha, not blended.
  EXPECT_EQ(PixelRows(*canvas), (TRows{{Paper, Paper, 0x00123456, 0x80FFFFFF}}));

  canvas->Clear(Paper);
  source->Draw(*canvas->DC(), 0, 0, false);
  EXPECT_EQ(PixelRows(*canvas), PixelRows(*source));

  auto allKey = MakeBitmap({{ckTransparent, ckTransparent}, {ckTransparent, 0xFF7F007F}});
  canvas->Clear(Paper);
  allKey->Draw(*canvas->DC(), {0, 0, 4, 1}, allKey->Bounds(), true);
  allKey->DrawTile(*canvas->DC(), {0, 0, 4, 1}, allKey->Bounds(), true);
  EXPECT_EQ(PixelRows(*canvas), PixelRows(*MakePaper(4, 1)));
}

TEST(LuBitmapDrawTest, CanvasDestinationIsLogicalButClipIsNotHonoured) {
  auto source = MakeCoordinateBitmap(2, 2);
  auto canvas = MakePaper(5, 4);
  TDC& dc = *canvas->DC();
  dc.SetViewportOrg({2, 1});
  dc.IntersectClipRect({0, 0, 1, 1});
  source->Draw(dc, 0, 0, false);
  EXPECT_EQ(PixelRows(*canvas), (TRows{{Paper, Paper, Paper, Paper, Paper},
                                       {Paper, Paper, CoordinatePixel(0, 0), CoordinatePixel(1, 0), Paper},
                                       {Paper, Paper, CoordinatePixel(0, 1), CoordinatePixel(1, 1), Paper},
                                       {Paper, Paper, Paper, Paper, Paper}}))
      << Dump(*canvas);
}

// A context without pixel memory goes through the platform's copies, which
// give the same pixels for unclipped draws and honour the clip.
TEST(LuBitmapDrawTest, ContextsWithoutPixelMemoryGoThroughPlatformCopies) {
  auto source = MakeBitmap({{0xFF112233, ckTransparent, 0x80445566, 0xFF778899, ckTransparent}});
  source->DC()->SetViewportOrg({3, 1});  // left behind by drawing into the source: must not matter
  for (const bool transparent : {false, true})
    for (const TRect dest : {TRect{1, 0, 11, 2}, TRect{0, 1, 3, 2}, TRect{2, 0, 7, 1}}) {
      auto direct = MakePaper(12, 2);
      source->Draw(*direct->DC(), dest, source->Bounds(), transparent);
      TSurface window(12, 2);
      window.Fill(window.Bounds(), Paper);
      source->Draw(*WindowStyleContext(window), dest, source->Bounds(), transparent);
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 12; ++x)
          ASSERT_EQ(window.GetPixel(x, y), direct->GetPixel(x, y))
              << "transparent " << transparent << " dest left " << dest.Left << " at " << x << "," << y;
    }

  TSurface window(5, 1);
  auto context = WindowStyleContext(window);
  context->IntersectClipRect({0, 0, 2, 1});
  source->DrawTile(*context, {0, 0, 5, 1}, {0, 0, 1, 1}, false);
  EXPECT_EQ(window.GetPixel(1, 0), 0xFF112233u);
  EXPECT_EQ(window.GetPixel(2, 0), 0u);
}

TEST(LuBitmapDrawTest, MergeDrawPutsTheSourceUnderneath) {
  auto under = MakeBitmap({{0xFF000000, 0xFF000000, 0xFF000000, 0xFF111111}});
  auto over = MakeBitmap({{0x00FFFFFF, 0xFF123456, 0x80FFFFFF}, {0x00ABCDEF, 0x00ABCDEF, 0x00ABCDEF}});
  over->MergeDraw(*under, 0, 0, under->Bounds());
  EXPECT_EQ(PixelRows(*over), (TRows{{0xFF000000, 0xFF123456, 0xBF808080}, {0x00ABCDEF, 0x00ABCDEF, 0x00ABCDEF}}));

  // A rect starting left of the source moves the target; parts outside are skipped.
  auto again = MakeBitmap({{0, 0, 0}, {0, 0, 0}});
  again->MergeDraw(*under, 0, 1, {-2, 0, 9, 1});
  EXPECT_EQ(PixelRows(*again), (TRows{{0, 0, 0}, {0, 0, 0xFF000000}}));
}

TEST(LuBitmapDrawTest, RegionCoversRunsOfNonKeyPixels) {
  auto bitmap = MakeBitmap({{ckTransparent, ckRed, 0x00123456, 0xFF7F007F, ckRed},
                            {ckTransparent, ckTransparent, ckTransparent, ckTransparent, ckTransparent},
                            {ckRed, ckRed, ckRed, ckRed, ckRed}});
  const std::optional<TRegion> region = CreateRegionFromBitmap(*bitmap, 10, 20);
  ASSERT_TRUE(region.has_value());
  // Alpha is ignored: alpha 0 counts as opaque unless the colour is the key.
  EXPECT_EQ(*region, TRegion::FromRects({{11, 20, 13, 21}, {14, 20, 15, 21}, {10, 22, 15, 23}}));

  auto keyOnly = MakeBitmap({{ckTransparent, ckTransparent}});
  ASSERT_TRUE(CreateRegionFromBitmap(*keyOnly, 0, 0).has_value());
  EXPECT_TRUE(CreateRegionFromBitmap(*keyOnly, 0, 0)->IsEmpty());
  EXPECT_FALSE(CreateRegionFromBitmap(TLuBitmap(), 0, 0).has_value());
}

TEST(LuBitmapDrawTest, RegionHasNoLimitOnRuns) {
  TLuBitmap checkerboard;
  checkerboard.SetSize(200, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) checkerboard.SetPixel(x, y, (x + y) % 2 ? ckTransparent : ckRed);
  const TRegion region = *CreateRegionFromBitmap(checkerboard, 0, 0);
  int covered = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) covered += region.Contains({x, y}) ? 1 : 0;
  EXPECT_EQ(covered, 10000);
  EXPECT_TRUE(region.Contains({198, 98}));
  EXPECT_FALSE(region.Contains({199, 98}));
}
