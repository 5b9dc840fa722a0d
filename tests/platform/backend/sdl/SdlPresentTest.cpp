// What a presented window looks like on the X server: the pixels, a line of
// Chinese text, and a window region cutting the window's outline. Pixels are
// read back from the server (XGetImage of the root window) and checked by
// region; the read-back of the first test is kept in the test output folder.
#include "SdlDisplayFixture.h"
#include "TestOutput.h"

#include "platform/gfx/DC.h"
#include "platform/gfx/Font.h"

namespace {

// Colours are opaque, with 0xFF in the top byte; as IsDark reads them, red is in bits 16–23, green
// in 8–15 and blue in 0–7.
constexpr TPixel RED = 0xFFFF0000;
constexpr TPixel GREEN = 0xFF00FF00;
constexpr TPixel BLUE = 0xFF0000FF;
constexpr TPixel OLIVE = 0xFF808040;
constexpr TPixel WHITE = 0xFFFFFFFF;
constexpr TPixel MAGENTA = 0xFFFF00FF;

constexpr int BLOCK_WIDTH = 60;
constexpr int BLOCK_HEIGHT = 120;
constexpr TPixel BLOCK_COLORS[] = {RED, GREEN, BLUE, OLIVE};
// Given as left, top, right, bottom: the band runs under all four blocks, from y 120 to y 160.
const TRect TEXT_BAND{0, BLOCK_HEIGHT, 4 * BLOCK_WIDTH, BLOCK_HEIGHT + 40};
const std::u16string CHINESE_LINE = u"粵語拼音";
const char* const CJK_FAMILY = "WenQuanYi Zen Hei";

// Block i spans x 60*i to 60*i + 60 over the top 120 rows; block 2, for example, covers x
// 120..180.
TRect BlockRect(int index) { return TRect::FromSize(index * BLOCK_WIDTH, 0, BLOCK_WIDTH, BLOCK_HEIGHT); }

// Four coloured blocks side by side above a white band.
TSurface ColouredBlocks() {
  // The surface size comes from the band's far corner, 240 x 160, so the four blocks and the band
  // cover it exactly; the blocks end at y 120, where the band starts, so the two fills never
  // overlap.
  TSurface surface(TEXT_BAND.Right, TEXT_BAND.Bottom);
  for (int i = 0; i < 4; ++i) surface.Fill(BlockRect(i), BLOCK_COLORS[i]);
  surface.Fill(TEXT_BAND, WHITE);
  return surface;
}

// Draws the Chinese line in black into the band; the cells it covers, one per character.
std::vector<TRect> DrawChineseLine(TSurface& surface) {
  TDC dc(surface);
  dc.SelectFont(CreateFontIndirect({.FaceName = CJK_FAMILY, .Height = -24}));
  // A transparent background means only the glyphs' ink changes the white band, which the spill
  // check in the first test relies on.
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(0, 0, 0));
  // 8 pixels in from the left edge and 8 below the band's top, that is (8, 128).
  TPoint origin{8, TEXT_BAND.Top + 8};
  dc.TextOut(origin.X, origin.Y, CHINESE_LINE);
  TSize extent = dc.GetTextExtent(CHINESE_LINE);
  // Each cell is an equal slice of the whole extent. An extent 96 wide gives 24-pixel cells
  // starting at x 8, 32, 56 and 80; integer division drops any remainder, so the last cell can end
  // a little short of the extent.
  int cell = extent.cx / int(CHINESE_LINE.size());
  std::vector<TRect> cells;
  for (size_t i = 0; i < CHINESE_LINE.size(); ++i)
    cells.push_back(TRect::FromSize(origin.X + int(i) * cell, origin.Y, cell, extent.cy));
  return cells;
}

// A pixel counts as ink only when red, green and blue are all below 96, so light anti-aliased
// edges count as background.
bool IsDark(TPixel p) { return ((p >> 16) & 0xFF) < 96 && ((p >> 8) & 0xFF) < 96 && (p & 0xFF) < 96; }

// The dark pixels of `cell`, as a bit pattern relative to the cell.
std::vector<bool> InkOf(const TSurface& surface, const TRect& cell) {
  // Row by row, one entry per pixel. Two cells of the same size compare equal only when their ink
  // lies at the same offsets.
  std::vector<bool> ink;
  for (int y = cell.Top; y < cell.Bottom; ++y)
    for (int x = cell.Left; x < cell.Right; ++x) ink.push_back(IsDark(surface.GetPixel(x, y)));
  return ink;
}

}  // namespace

class SdlPresentTest : public TSdlDisplayFixture {};

TEST_F(SdlPresentTest, PresentedPixelsAndChineseTextReachTheScreen) {
  // The window sits at (100, 80) and is exactly the content's 240 x 160, so a capture of `bounds`
  // indexes like the content and BlockRect and the cells can be used on it unchanged.
  const TRect bounds = TRect::FromSize(100, 80, TEXT_BAND.Right, TEXT_BAND.Bottom);
  TSurface content = ColouredBlocks();
  std::vector<TRect> cells = DrawChineseLine(content);
  ShowWindow(1, bounds, content);

  TSurface screen = Display.CaptureScreen(bounds);
  const std::string saved = SaveTestScreenshot(screen);
  // A clipped capture would shift every region check below, so a width mismatch stops the test.
  ASSERT_EQ(screen.Width(), bounds.Width());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(AreaHasColor(screen, BlockRect(i), BLOCK_COLORS[i])) << "block " << i;
  EXPECT_TRUE(AreasMatch(screen, content, content.Bounds())) << "read back: " << saved;

  ASSERT_EQ(cells.size(), CHINESE_LINE.size());
  std::vector<std::vector<bool>> inks;
  for (const TRect& cell : cells) {
    inks.push_back(InkOf(screen, cell));
    // At least 20 dark pixels in a cell shows that something was drawn there.
    EXPECT_GE(std::count(inks.back().begin(), inks.back().end(), true), 20) << "no ink in a character cell";
  }
  // Four different characters, not four copies of a missing-glyph box.
  for (size_t i = 1; i < inks.size(); ++i) EXPECT_NE(inks[i], inks[0]) << "character " << i;
  // Runs from 2 pixels past the last cell's right edge to the band's end over the band's full
  // height; with cells ending at 104 it is x 106..240, y 120..160.
  TRect right{cells.back().Right + 2, TEXT_BAND.Top, TEXT_BAND.Right, TEXT_BAND.Bottom};
  EXPECT_TRUE(AreaHasColor(screen, right, WHITE)) << "text spilled beyond its extent";
}

TEST_F(SdlPresentTest, DirtyRectanglesAloneAreUpdated) {
  const TRect bounds = TRect::FromSize(60, 400, 100, 60);
  TSurface content(bounds.Width(), bounds.Height());
  content.Fill(content.Bounds(), WHITE);
  ShowWindow(2, bounds, content);

  content.Fill(content.Bounds(), BLUE);
  // Given as left, top, right, bottom: a 30 x 20 area in the window's top-left part, while the
  // whole content has turned blue.
  const TRect dirty{10, 10, 40, 30};
  Display.PresentNativeWindow(2, content, TRegion(dirty));
  // Presenting reaches the server asynchronously, so the test waits until the dirty area reads
  // back blue before checking the rest.
  ASSERT_TRUE(PumpUntil([&] { return bool(AreaHasColor(Display.CaptureScreen(bounds), dirty, BLUE)); }));
  TSurface screen = Display.CaptureScreen(bounds);
  // Only the strip to the right of the dirty area, x 40..100, is checked for the old white.
  EXPECT_TRUE(AreaHasColor(screen, {40, 0, 100, 60}, WHITE)) << "pixels outside the dirty region changed";
}

TEST_F(SdlPresentTest, WindowRegionShowsTheRootBackgroundOutside) {
  const TRect bounds = TRect::FromSize(400, 300, 100, 100);
  // The bottom-right quarter of the 100 x 100 window.
  const TRect cutOut{50, 50, 100, 100};
  // Taken before the window appears, so it shows what the root shows where the cut-out will be.
  TSurface background = Display.CaptureScreen(bounds);
  TSurface content(bounds.Width(), bounds.Height());
  content.Fill(content.Bounds(), MAGENTA);
  ShowWindow(3, bounds, content);

  // The window minus its bottom-right quarter: an L shape made of the top half and the bottom-left
  // quarter.
  TRegion shape = TRegion(content.Bounds()).Subtract(TRegion(cutOut));
  Display.SetNativeShape(3, &shape);
  PresentWhole(3, content);
  // The wait's outcome is not asserted; the checks that follow decide the test.
  PumpUntil([&] { return bool(AreasMatch(Display.CaptureScreen(bounds), background, cutOut)); });
  TSurface shaped = Display.CaptureScreen(bounds);
  EXPECT_TRUE(AreaHasColor(shaped, {0, 0, 100, 50}, MAGENTA));
  EXPECT_TRUE(AreaHasColor(shaped, {0, 50, 50, 100}, MAGENTA));
  EXPECT_TRUE(AreasMatch(shaped, background, cutOut)) << "read back: " << SaveTestScreenshot(shaped);

  // A null shape restores the full rectangle.
  Display.SetNativeShape(3, nullptr);
  PresentWhole(3, content);
  EXPECT_TRUE(PumpUntilScreenShows(bounds, content)) << "whole rectangle not back";
}

TEST_F(SdlPresentTest, MovedAndResizedWindowShowsAtItsNewBounds) {
  TSurface small(50, 40);
  small.Fill(small.Bounds(), GREEN);
  ShowWindow(4, TRect::FromSize(600, 100, 50, 40), small);

  const TRect moved = TRect::FromSize(700, 200, 80, 60);
  // The window is moved and grown to 80 x 60 before the next present, which uses content of that
  // new size.
  Display.SetNativeBounds(4, moved);
  TSurface large(moved.Width(), moved.Height());
  large.Fill(large.Bounds(), RED);
  PresentWhole(4, large);
  EXPECT_TRUE(PumpUntilScreenShows(moved, large));
}

TEST_F(SdlPresentTest, CaptureOffTheScreenIsTransparentBlack) {
  // Given as left, top, right, bottom: a 20 x 10 rectangle over the screen's top-left corner,
  // where pixels with x < 10 or y < 5 lie off the screen.
  TSurface captured = Display.CaptureScreen({-10, -5, 10, 5});
  ASSERT_EQ(captured.Width(), 20);
  ASSERT_EQ(captured.Height(), 10);
  EXPECT_EQ(captured.GetPixel(0, 0), 0u) << "off the screen";
  // Capture pixel (15, 7) is screen point (5, 2), which lies on the screen.
  EXPECT_EQ(captured.GetPixel(15, 7) >> 24, 0xFFu) << "on the screen, opaque";
  // Left equals right, so the rectangle has no width and the capture is empty.
  EXPECT_TRUE(Display.CaptureScreen({5, 5, 5, 20}).IsEmpty());
}
