/*
 * Checks how TDC keeps its drawing state over a TSurface. The drawable region is the context's
 * visible region cut by an optional clip, and the clip is fixed in device coordinates when it is
 * set. The viewport origin maps logical points to the surface. SaveDC and RestoreDC push and pop
 * numbered copies of the whole state, and every setter hands back the value it replaced. Each test
 * builds its own surface and context, so no state carries from one test to the next.
 */
#include "platform/gfx/DC.h"

#include "PixelPicture.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(DCStateTest, MemoryContextCoversTheSurface) {
  TSurface s(4, 3);
  TDC dc(s);
  EXPECT_EQ(dc.PixelSurface(), &s);
  // A context made from a surface alone has the whole surface as its visible region.
  EXPECT_EQ(dc.DrawableRegion(), TRegion(TRect{0, 0, 4, 3}));
  TRect box;
  // A one-rectangle region reports SIMPLEREGION, and with the origin at (0, 0) the logical box
  // equals the surface bounds.
  EXPECT_EQ(dc.GetClipBox(box), SIMPLEREGION);
  EXPECT_EQ(box, (TRect{0, 0, 4, 3}));
}

TEST(DCStateTest, WindowContextSitsAtItsOriginInsideTheVisibleRegion) {
  TSurface s(20, 20);
  // The visible area is the square from (5, 5) to (15, 15) with a strip cut from its top right (x
  // 10..15, y 5..8), so it is no longer one rectangle.
  const TRegion visible = TRegion(TRect{5, 5, 15, 15}).Subtract(TRegion(TRect{10, 5, 15, 8}));
  TDC dc(s, {5, 5}, visible, TPixelAccess::ThroughCalls);
  // With ThroughCalls access no raw pixel pointer is handed out, even though a surface was given.
  EXPECT_EQ(dc.PixelSurface(), nullptr);
  // The window origin (5, 5) is added to logical points: (1, 2) becomes (6, 7).
  EXPECT_EQ(dc.ToSurface(TPoint{1, 2}), (TPoint{6, 7}));
  EXPECT_TRUE(dc.PtVisible({0, 0}));
  // Logical (5, 0) is surface (10, 5), inside the strip cut from the visible area.
  EXPECT_FALSE(dc.PtVisible({5, 0}));  // covered
  EXPECT_FALSE(dc.PtVisible({-1, 0}));
  TRect box;
  EXPECT_EQ(dc.GetClipBox(box), COMPLEXREGION);
  // The clip box is the bounding box of the visible region less the origin, so the notch does not
  // shrink it.
  EXPECT_EQ(box, (TRect{0, 0, 10, 10}));

  // The fill reaches far past the window, so only the drawable region changes: (4, 5) is left of
  // it, (12, 6) is in the notch, (12, 9) is below the notch, and (15, 14) is past the exclusive
  // right edge.
  dc.FillRect({-5, -5, 50, 50}, RGB(255, 0, 0));
  EXPECT_EQ(s.GetPixel(4, 5), 0u);
  // A colour given as RGB(255, 0, 0) is stored with opaque alpha and red in the third byte.
  EXPECT_EQ(s.GetPixel(5, 5), 0xFFFF0000u);
  EXPECT_EQ(s.GetPixel(12, 6), 0u);
  EXPECT_EQ(s.GetPixel(12, 9), 0xFFFF0000u);
  EXPECT_EQ(s.GetPixel(15, 14), 0u);
}

// The clip lives in device coordinates: rectangles are converted at the
// time of the call and later origin moves do not shift the clip.
TEST(DCStateTest, ClipRectanglesFollowTheOriginAtTheTimeOfTheCall) {
  TSurface s(10, 10);
  TDC dc(s);
  dc.SetViewportOrg({2, 3});
  // With the origin at (2, 3), the logical rectangle {0, 0, 4, 4} is stored as device {2, 3, 6,
  // 7}.
  EXPECT_EQ(dc.IntersectClipRect({0, 0, 4, 4}), SIMPLEREGION);
  EXPECT_EQ(dc.DrawableRegion(), TRegion(TRect{2, 3, 6, 7}));
  TRect box;
  dc.GetClipBox(box);
  EXPECT_EQ(box, (TRect{0, 0, 4, 4}));

  // Moving the origin back to (0, 0) leaves the clip where it was, so the same clip now reads as
  // {2, 3, 6, 7} in logical terms.
  EXPECT_EQ(dc.SetViewportOrg({0, 0}), (TPoint{2, 3}));
  dc.GetClipBox(box);
  EXPECT_EQ(box, (TRect{2, 3, 6, 7}));
  // The offset is added to the current origin, and the call returns the origin it replaced.
  EXPECT_EQ(dc.OffsetViewportOrg(1, 1), (TPoint{0, 0}));
  EXPECT_EQ(dc.GetViewportOrg(), (TPoint{1, 1}));

  // Cutting one pixel from the top edge of the clip leaves a region that needs more than one
  // rectangle.
  EXPECT_EQ(dc.ExcludeClipRect({2, 2, 3, 3}), COMPLEXREGION);  // device (3, 3)
  // With the origin at (1, 1), logical (2, 2) is the removed device pixel (3, 3), while logical
  // (1, 2) maps to device (2, 3) and is still inside.
  EXPECT_FALSE(dc.PtVisible({2, 2}));
  EXPECT_TRUE(dc.PtVisible({1, 2}));
  // RectVisible needs only some overlap: {2, 2, 4, 4} maps to device {3, 3, 5, 5}, which meets the
  // clip, while {5, 5, 8, 8} maps to {6, 6, 9, 9}, which begins at the clip's exclusive right
  // edge.
  EXPECT_TRUE(dc.RectVisible({2, 2, 4, 4}));
  EXPECT_FALSE(dc.RectVisible({5, 5, 8, 8}));
  // Intersecting with a rectangle that lies wholly outside empties the clip, and the clip box then
  // reports NULLREGION as well.
  EXPECT_EQ(dc.IntersectClipRect({50, 50, 60, 60}), NULLREGION);
  EXPECT_EQ(dc.GetClipBox(box), NULLREGION);
}

TEST(DCStateTest, ExcludeWithoutAClipStartsFromTheVisibleRegion) {
  TSurface s(6, 6);
  TDC dc(s, {2, 2}, TRegion(TRect{2, 2, 6, 6}), TPixelAccess::Direct);
  // Logical {0, 0, 2, 4} at origin (2, 2) is device {2, 2, 4, 6}, which is cut from the visible
  // square, leaving only columns 4 and 5 of rows 2 to 5 to paint.
  dc.ExcludeClipRect({0, 0, 2, 4});
  dc.FillRect({-2, -2, 10, 10}, RGB(0, 0, 255));
  const TLegend legend{{0, '.'}, {0xFF0000FF, '#'}};
  const std::vector<std::string> expected = {"......", "......", "....##", "....##", "....##", "....##"};
  EXPECT_EQ(Picture(s, legend), expected);
}

TEST(DCStateTest, SelectClipRgnTakesDeviceCoordinatesAndNullResets) {
  TSurface s(20, 20);
  TDC dc(s, {5, 5}, TRegion(TRect{5, 5, 15, 15}), TPixelAccess::ThroughCalls);
  // The viewport origin is moved before the region is selected, to show it has no effect on a
  // selected region.
  dc.SetViewportOrg({100, 100});  // does not move a selected region
  const TRegion two = TRegion::FromRects({{0, 0, 3, 3}, {8, 8, 20, 20}});
  EXPECT_EQ(dc.SelectClipRgn(&two), COMPLEXREGION);
  // The region is placed at the context's own origin (5, 5) from construction, not at the viewport
  // origin: {0, 0, 3, 3} becomes {5, 5, 8, 8}, and {8, 8, 20, 20} becomes {13, 13, 25, 25}, which
  // the visible square cuts to {13, 13, 15, 15}.
  EXPECT_EQ(dc.DrawableRegion(), TRegion::FromRects({{5, 5, 8, 8}, {13, 13, 15, 15}}));

  // A null region with And is refused, and the clip stays as it was.
  EXPECT_EQ(dc.ExtSelectClipRgn(nullptr, TRegionOp::And), RGN_ERROR);
  EXPECT_EQ(dc.DrawableRegion(), TRegion::FromRects({{5, 5, 8, 8}, {13, 13, 15, 15}}));

  const TRegion more(TRect{0, 0, 5, 1});
  // Or adds {0, 0, 5, 1} at the origin, which is surface {5, 5, 10, 6}, so (9, 5) becomes
  // drawable.
  EXPECT_EQ(dc.ExtSelectClipRgn(&more, TRegionOp::Or), COMPLEXREGION);
  EXPECT_TRUE(dc.DrawableRegion().Contains({9, 5}));
  // Xor with the same strip removes all of its pixels, including those already in the clip, so (9,
  // 5) drops out again.
  EXPECT_EQ(dc.ExtSelectClipRgn(&more, TRegionOp::Xor), COMPLEXREGION);
  EXPECT_FALSE(dc.DrawableRegion().Contains({9, 5}));

  // Selecting null drops the clip, and the drawable region falls back to the visible square.
  EXPECT_EQ(dc.SelectClipRgn(nullptr), SIMPLEREGION);
  EXPECT_EQ(dc.DrawableRegion(), TRegion(TRect{5, 5, 15, 15}));
}

TEST(DCStateTest, SaveAndRestoreNestedAndNegativeLevels) {
  TSurface s(10, 10);
  TDC dc(s);
  // Save levels are counted from 1, and each SaveDC returns the new depth.
  EXPECT_EQ(dc.SaveDC(), 1);
  dc.SetViewportOrg({1, 1});
  dc.IntersectClipRect({0, 0, 5, 5});
  dc.SelectPen({PS_DASH, 3, RGB(1, 2, 3)});
  dc.SetTextColor(RGB(9, 9, 9));
  dc.MoveTo(4, 4);
  EXPECT_EQ(dc.SaveDC(), 2);
  dc.SetViewportOrg({7, 7});
  dc.ExcludeClipRect({0, 0, 1, 1});
  dc.SetBkMode(TRANSPARENT);
  dc.SetROP2(R2_XORPEN);
  EXPECT_EQ(dc.SaveDC(), 3);
  dc.SelectBrush({BS_NULL, 0});

  // Level 0, a level above the depth of 3, and a relative level deeper than the stack all fail
  // without changing the stack.
  EXPECT_FALSE(dc.RestoreDC(0));
  EXPECT_FALSE(dc.RestoreDC(4));
  EXPECT_FALSE(dc.RestoreDC(-4));
  // A negative level counts back from the top: from depth 3, -2 restores the state saved at level
  // 2 and leaves depth 1. The background mode and ROP2 set after that save are undone.
  EXPECT_TRUE(dc.RestoreDC(-2));  // back to the state saved second
  EXPECT_EQ(dc.GetViewportOrg(), (TPoint{1, 1}));
  // The clip {0, 0, 5, 5} was set under origin (1, 1), so the restored clip is device {1, 1, 6,
  // 6}.
  EXPECT_EQ(dc.DrawableRegion(), TRegion(TRect{1, 1, 6, 6}));
  EXPECT_EQ(dc.Pen().Style, PS_DASH);
  EXPECT_EQ(dc.GetTextColor(), RGB(9, 9, 9));
  EXPECT_EQ(dc.GetCurrentPosition(), (TPoint{4, 4}));
  EXPECT_EQ(dc.GetBkMode(), OPAQUE);
  EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
  EXPECT_FALSE(dc.RestoreDC(2));  // consumed

  // Restoring level 1 brings back the defaults from before the first save and empties the stack,
  // so -1 then fails and numbering starts again at 1.
  EXPECT_TRUE(dc.RestoreDC(1));
  EXPECT_EQ(dc.GetViewportOrg(), (TPoint{0, 0}));
  EXPECT_EQ(dc.DrawableRegion(), TRegion(TRect{0, 0, 10, 10}));
  EXPECT_EQ(dc.Pen().Style, PS_SOLID);
  EXPECT_FALSE(dc.RestoreDC(-1));
  EXPECT_EQ(dc.SaveDC(), 1);
}

TEST(DCStateTest, StateSaverRestoresOnEveryPathOut) {
  TSurface s(10, 10);
  TDC dc(s);
  try {
    // Leaving the scope by the exception still restores the state. The failing RestoreDC(-1)
    // afterwards shows that the saver's level was popped as well.
    TDCStateSaver saver(dc);
    dc.SetViewportOrg({3, 3});
    dc.IntersectClipRect({0, 0, 1, 1});
    throw std::runtime_error("leave");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(dc.GetViewportOrg(), (TPoint{0, 0}));
  EXPECT_EQ(dc.DrawableRegion(), TRegion(TRect{0, 0, 10, 10}));
  EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(DCStateTest, ObjectsAndModesReturnThePreviousValue) {
  TSurface s(1, 1);
  TDC dc(s);
  // These calls also show the defaults: a solid pen, a white brush and background, black text,
  // OPAQUE, R2_COPYPEN, position (0, 0) and no font.
  EXPECT_EQ(dc.SelectPen({PS_DOT, 1, RGB(1, 0, 0)}).Style, PS_SOLID);
  EXPECT_EQ(dc.SelectBrush({BS_NULL, 0}).Color, RGB(255, 255, 255));
  EXPECT_EQ(dc.SetBkColor(RGB(5, 5, 5)), RGB(255, 255, 255));
  EXPECT_EQ(dc.SetTextColor(RGB(6, 6, 6)), RGB(0, 0, 0));
  EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
  EXPECT_EQ(dc.SetROP2(R2_NOT), R2_COPYPEN);
  EXPECT_EQ(dc.MoveTo(3, 4), (TPoint{0, 0}));
  EXPECT_EQ(dc.SelectFont(nullptr), nullptr);
  // ROP2 values 0 and 17 and background mode 3 throw, and the earlier values R2_NOT and
  // TRANSPARENT stay in place.
  EXPECT_THROW(dc.SetROP2(0), std::invalid_argument);
  EXPECT_THROW(dc.SetROP2(17), std::invalid_argument);
  EXPECT_THROW(dc.SetBkMode(3), std::invalid_argument);
  EXPECT_EQ(dc.GetROP2(), R2_NOT);
  EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
}
