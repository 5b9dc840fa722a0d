/*
 * Draws the pictures of the elegant99 skin. Each Draw*Sheet starts with NewSheet, which sizes a
 * named bitmap and fills it with magenta, then paints its cells with the helpers here. It then
 * passes the sheet through Finish, which turns the remaining magenta into the see-through key, so
 * any pixel left unpainted ends up see-through. Every colour goes through Rgb, which rounds each
 * channel to what 5 bits can store. DrawScrollBarSheet draws from the same rectangle functions
 * that give the scroll bar layout, so drawing and lookup agree.
 */
#include "Elegant99Pictures.h"

#include <array>
#include <string_view>
#include <utility>

namespace elegant99 {
namespace {

constexpr uint32_t Magenta = 0xFF00FF;

// The packed skin keeps 5 bits per channel: every colour is drawn as the
// value it comes back as, so the folder and the packed file agree exactly.
uint8_t FiveBits(uint32_t channel) {
  // Rounds to the nearest of 32 levels, then scales back: 128 gives 16 and then 132, while 255
  // gives 31 and then 255, and 0 stays 0, so magenta stays exactly (255, 0, 255).
  const uint32_t five = (channel * 31 + 127) / 255;
  return uint8_t((five * 255 + 15) / 31);
}

TKColor Rgb(uint32_t rgb) {
  // Splits 0xRRGGBB into its channels; alpha is always 255.
  return MakeKColor(FiveBits((rgb >> 16) & 0xFF), FiveBits((rgb >> 8) & 0xFF), FiveBits(rgb & 0xFF), 255);
}

std::unique_ptr<TLuBitmap> NewSheet(const char* name, int width, int height) {
  auto sheet = std::make_unique<TLuBitmap>();
  sheet->SetName(name);
  sheet->SetSize(width, height);
  sheet->FillRect({0, 0, width, height}, Rgb(Magenta));
  return sheet;
}

// Magenta becomes the toolkit's see-through key.
std::unique_ptr<TLuBitmap> Finish(std::unique_ptr<TLuBitmap> sheet) {
  sheet->PerformTransparent(Rgb(Magenta));
  return sheet;
}

// Turns a width and height into the corner rectangle that FillRect takes.
void Fill(TLuBitmap& b, int x, int y, int w, int h, uint32_t rgb) { b.FillRect({x, y, x + w, y + h}, Rgb(rgb)); }

// A one-pixel outline with its corner pixels left as they are (a soft corner).
void RoundedOutline(TLuBitmap& b, int x, int y, int w, int h, uint32_t rgb) {
  // Each side skips its end pixels; with w = 18, the top edge covers 16 pixels.
  Fill(b, x + 1, y, w - 2, 1, rgb);
  Fill(b, x + 1, y + h - 1, w - 2, 1, rgb);
  Fill(b, x, y + 1, 1, h - 2, rgb);
  Fill(b, x + w - 1, y + 1, 1, h - 2, rgb);
}

// A filled block whose corner pixels take the background.
void RoundedBlock(TLuBitmap& b, int x, int y, int w, int h, uint32_t rgb, uint32_t background) {
  Fill(b, x, y, w, h, rgb);
  // The corners are overwritten after the fill, and the background goes through Rgb like every
  // other colour.
  for (const auto& [cx, cy] : {std::pair{x, y}, {x + w - 1, y}, {x, y + h - 1}, {x + w - 1, y + h - 1}})
    b.SetPixel(cx, cy, Rgb(background));
}

// A pixel picture: '#' pixels take the colour, others stay.
using TPattern = std::array<std::string_view, 8>;

void Stamp(TLuBitmap& b, int x, int y, const TPattern& pattern, uint32_t rgb, bool transposed = false) {
  // Empty pattern rows are skipped, so only ArrowUp's first four rows are drawn.
  for (int row = 0; row < int(pattern.size()); ++row)
    for (int col = 0; col < int(pattern[row].size()); ++col)
      if (pattern[row][col] == '#') {
        // Transposing swaps row and column: the up chevron, with its tip at the top, becomes 4
        // wide and 7 high with its tip at the left, and down becomes right.
        if (transposed)
          b.SetPixel(x + row, y + col, Rgb(rgb));
        else
          b.SetPixel(x + col, y + row, Rgb(rgb));
      }
}

// Indexed by TCaptionGlyph, so the order must match that enum.
constexpr TPattern CaptionGlyphs[CaptionGlyphCount] = {
    {"##....##", "###..###", ".######.", "..####..", "..####..", ".######.", "###..###", "##....##"},
    {"........", "........", "........", "........", "........", "........", "########", "########"},
    {"########", "........", "...##...", "..####..", ".##..##.", "##....##", "........", "........"},
    {"........", "........", "##....##", ".##..##.", "..####..", "...##...", "........", "########"},
    {"...##...", "...##...", ".######.", "..####..", "...##...", "........", "##....##", "########"},
};

// Scroll bar arrows: a chevron 7 wide and 4 high (up and down; left and right transposed).
constexpr TPattern ArrowUp = {"...#...", "..###..", ".##.##.", "##...##", "", "", "", ""};
constexpr TPattern ArrowDown = {"##...##", ".##.##.", "..###..", "...#...", "", "", "", ""};

struct TCaptionLookColors {
  uint32_t Fill;  // Magenta: none
  uint32_t Edge;
  uint32_t Glyph;
};

// Inactive and active looks have no fill, so only the glyph is drawn; hot, and any other look such
// as pressed, get a fill and an edge, with the close button in its own colours.
TCaptionLookColors CaptionButtonColors(TCaptionGlyph glyph, int look) {
  const bool close = glyph == cgClose;
  switch (look) {
    case clkInactive: return {Magenta, Magenta, 0xE6EAEE};
    case clkActive: return {Magenta, Magenta, 0xFFFFFF};
    case clkHot: return close ? TCaptionLookColors{0xD0504C, 0xE07470, 0xFFFFFF} : TCaptionLookColors{0x5A87B4, 0x7CA2C7, 0xFFFFFF};
    default: return close ? TCaptionLookColors{0xA33431, 0x8A2926, 0xF2DCDC} : TCaptionLookColors{0x2A4E74, 0x22415F, 0xDCE5EE};
  }
}

struct TFaceColors {
  uint32_t Edge, Top, Bottom, Highlight, Inner;  // Magenta: no such line
};

// Indexed by TFaceLook, in the enum's order.
constexpr TFaceColors FaceColors[FaceLookCount] = {
    {0x9AA7B5, 0xFBFCFD, 0xEEF2F6, 0xFFFFFF, Magenta},  // normal
    {0x5F8DBA, 0xF3F8FD, 0xE2ECF7, 0xFFFFFF, Magenta},  // hot
    {0x3A6794, 0xCFDDEB, 0xD8E4F0, Magenta, Magenta},   // pressed
    {0x3A6794, 0xFBFCFD, 0xEEF2F6, Magenta, 0xA9C3DD},  // focused or default
    {0xC5CCD3, 0xF4F5F7, 0xF1F2F4, Magenta, Magenta},   // disabled
};

void DrawFace(TLuBitmap& b, int x, const TFaceColors& c) {
  // With FaceHeight 24, half is 12: Top fills rows 1 to 11, Bottom fills rows 12 to 22, and the
  // edge takes rows 0 and 23.
  const int half = FaceHeight / 2;
  Fill(b, x + 1, 1, FaceWidth - 2, half - 1, c.Top);
  Fill(b, x + 1, half, FaceWidth - 2, FaceHeight - half - 1, c.Bottom);
  // Highlight and inner lines are drawn after the fills so that they sit on top.
  if (c.Highlight != Magenta) Fill(b, x + 1, 1, FaceWidth - 2, 1, c.Highlight);
  if (c.Inner != Magenta) RoundedOutline(b, x + 1, 1, FaceWidth - 2, FaceHeight - 2, c.Inner);
  // The edge goes last, and its corner pixels are never painted, so they stay magenta and become
  // see-through.
  RoundedOutline(b, x, 0, FaceWidth, FaceHeight, c.Edge);
}

// Scroll bar colours.
constexpr uint32_t TrackColor = 0xF0F3F6;
constexpr uint32_t TrackEdge = 0xE0E5EB;

struct TArrowColors {
  uint32_t Fill, Edge, Glyph;
};

constexpr TArrowColors ArrowColors[4] = {
    {TrackColor, TrackColor, 0x6D7D8E},  // normal
    {HoverColor, 0xB5C5D6, AccentColor},  // hot
    {AccentColor, AccentColor, 0xFFFFFF},  // pressed
    {TrackColor, TrackColor, 0xC2CAD2},  // disabled
};

constexpr uint32_t SliderColors[3] = {0xC3CDD8, 0x9FB4CA, 0x6F90B2};

}  // namespace

std::unique_ptr<TLuBitmap> DrawFrameSheet() {
  // Two 9 x 9 cells side by side, inactive then active.
  auto sheet = NewSheet("frame", RingSize * 2, RingSize);
  const uint32_t outer[2] = {0x7C8794, 0x23405F};
  const uint32_t body[2] = {0xA9B3BE, AccentColor};
  for (int look = 0; look < 2; ++look) {
    const int x = look * RingSize;
    Fill(*sheet, x, 0, RingSize, RingSize, outer[look]);
    Fill(*sheet, x + 1, 1, RingSize - 2, RingSize - 2, body[look]);
    // The rings nest: outer on row 0, body on rows 1 and 2, form colour on rows 3 to 5 (Border 3
    // leaves 9 - 6 = 3), then body and outer again.
    Fill(*sheet, x + Border, Border, RingSize - 2 * Border, RingSize - 2 * Border, FormColor);
  }
  return Finish(std::move(sheet));
}

std::unique_ptr<TLuBitmap> DrawCaptionSheet() {
  auto sheet = NewSheet("caption", CaptionStripWidth * 2, CaptionHeight);
  struct TStrip {
    uint32_t Highlight, Upper, Lower, Shade;
  };
  const TStrip strips[2] = {{0xB8C1CA, 0xA9B3BE, 0xA3ADB8, 0x96A1AD}, {0x4F7DAA, 0x3D6A97, 0x37628D, 0x2F5780}};
  const int half = CaptionHeight / 2;
  for (int look = 0; look < 2; ++look) {
    const int x = look * CaptionStripWidth;
    const TStrip& s = strips[look];
    // The two halves come first; the highlight on row 0 and the shade on the last row are painted
    // over them.
    Fill(*sheet, x, 0, CaptionStripWidth, half, s.Upper);
    Fill(*sheet, x, half, CaptionStripWidth, CaptionHeight - half, s.Lower);
    Fill(*sheet, x, 0, CaptionStripWidth, 1, s.Highlight);
    Fill(*sheet, x, CaptionHeight - 1, CaptionStripWidth, 1, s.Shade);
  }
  return Finish(std::move(sheet));
}

std::unique_ptr<TLuBitmap> DrawCaptionButtonSheet() {
  // Four looks across and five glyphs down, 72 x 80 pixels.
  auto sheet = NewSheet("captionbuttons", CaptionGlyphWidth * CaptionLookCount, CaptionGlyphHeight * CaptionGlyphCount);
  for (int glyph = 0; glyph < CaptionGlyphCount; ++glyph)
    for (int look = 0; look < CaptionLookCount; ++look) {
      const int x = look * CaptionGlyphWidth, y = glyph * CaptionGlyphHeight;
      const TCaptionLookColors c = CaptionButtonColors(TCaptionGlyph(glyph), look);
      // A look with no fill also gets no edge, because the edge is drawn only together with the
      // fill.
      if (c.Fill != Magenta) {
        Fill(*sheet, x + 1, y + 1, CaptionGlyphWidth - 2, CaptionGlyphHeight - 2, c.Fill);
        RoundedOutline(*sheet, x, y, CaptionGlyphWidth, CaptionGlyphHeight, c.Edge);
      }
      // Centres the 8 x 8 glyph: 5 pixels in from the left of 18, and 4 down in 16.
      Stamp(*sheet, x + (CaptionGlyphWidth - 8) / 2, y + (CaptionGlyphHeight - 8) / 2, CaptionGlyphs[glyph], c.Glyph);
    }
  return Finish(std::move(sheet));
}

std::unique_ptr<TLuBitmap> DrawButtonSheet() {
  auto sheet = NewSheet("buttons", FaceWidth * FaceLookCount, FaceHeight);
  for (int look = 0; look < FaceLookCount; ++look) DrawFace(*sheet, look * FaceWidth, FaceColors[look]);
  return Finish(std::move(sheet));
}

std::unique_ptr<TLuBitmap> DrawFieldSheet() {
  auto sheet = NewSheet("fields", FieldRingSize * 4, FieldRingSize);
  struct TRing {
    uint32_t Outer, Inner, Centre;
  };
  const TRing rings[4] = {{0xA3B1BF, 0xF5F8FA, EditColor}, {0xCDD3D9, 0xF4F5F7, 0xF4F5F7},
                          {0xA3B1BF, 0xDCE3EA, BoxColor}, {0xCDD3D9, 0xF4F5F7, 0xF4F5F7}};
  for (int i = 0; i < 4; ++i) {
    const int x = i * FieldRingSize;
    Fill(*sheet, x, 0, FieldRingSize, FieldRingSize, rings[i].Outer);
    Fill(*sheet, x + 1, 1, FieldRingSize - 2, FieldRingSize - 2, rings[i].Inner);
    // After two 1-pixel rings, the centre is 2 x 2.
    Fill(*sheet, x + 2, 2, FieldRingSize - 4, FieldRingSize - 4, rings[i].Centre);
  }
  return Finish(std::move(sheet));
}

TRect VerticalTrackRect() { return {0, 0, ScrollBarSize, TrackLength}; }
// Sits to the right of the vertical track in row 0: {17, 0, 25, 17}.
TRect HorizontalTrackRect() { return {ScrollBarSize, 0, ScrollBarSize + TrackLength, ScrollBarSize}; }

TRect ArrowRect(TArrow arrow, int look) {
  // Row 0 holds the tracks, so arrow rows start at y = 17; up in the hot look is {17, 17, 34, 34}.
  const int x = look * ScrollBarSize, y = ScrollBarSize * (1 + int(arrow));
  return {x, y, x + ScrollBarSize, y + ScrollBarSize};
}

TRect SliderRect(bool vertical, int look) {
  // Sliders start below the four arrow rows, at y = 85; vertical ones take the first 51 pixels
  // across, and horizontal ones follow from x = 51.
  const int top = ScrollBarSize * (1 + ArrowCount);
  if (vertical) return {look * ScrollBarSize, top, (look + 1) * ScrollBarSize, top + SliderLength};
  const int x = 3 * ScrollBarSize + look * SliderLength;
  return {x, top, x + SliderLength, top + ScrollBarSize};
}

std::unique_ptr<TLuBitmap> DrawScrollBarSheet() {
  // Width is 51 for three 17-wide columns plus 36 for three horizontal sliders; height is 102 for
  // the track row, four arrow rows and the slider row.
  auto sheet = NewSheet("scrollbar", 3 * ScrollBarSize + 3 * SliderLength, ScrollBarSize * (2 + ArrowCount));
  const TRect v = VerticalTrackRect(), h = HorizontalTrackRect();
  Fill(*sheet, v.Left, v.Top, v.Width(), v.Height(), TrackColor);
  // The track edge runs down the left side of the vertical track and along the top of the
  // horizontal one.
  Fill(*sheet, v.Left, v.Top, 1, v.Height(), TrackEdge);
  Fill(*sheet, h.Left, h.Top, h.Width(), h.Height(), TrackColor);
  Fill(*sheet, h.Left, h.Top, h.Width(), 1, TrackEdge);
  for (int arrow = 0; arrow < ArrowCount; ++arrow)
    for (int look = 0; look < 4; ++look) {
      const TRect r = ArrowRect(TArrow(arrow), look);
      const TArrowColors& c = ArrowColors[look];
      Fill(*sheet, r.Left, r.Top, r.Width(), r.Height(), TrackColor);
      // Each cell keeps a 1-pixel track-coloured margin around the arrow's fill and outline.
      Fill(*sheet, r.Left + 1, r.Top + 1, r.Width() - 2, r.Height() - 2, c.Fill);
      RoundedOutline(*sheet, r.Left + 1, r.Top + 1, r.Width() - 2, r.Height() - 2, c.Edge);
      const bool horizontal = arrow == arLeft || arrow == arRight;
      const TPattern& pattern = arrow == arUp || arrow == arLeft ? ArrowUp : ArrowDown;
      if (horizontal)
        Stamp(*sheet, r.Left + 6, r.Top + 5, pattern, c.Glyph, true);
      else
        Stamp(*sheet, r.Left + 5, r.Top + 6, pattern, c.Glyph);
    }
  for (int look = 0; look < 3; ++look) {
    const TRect sv = SliderRect(true, look), sh = SliderRect(false, look);
    Fill(*sheet, sv.Left, sv.Top, sv.Width(), sv.Height(), TrackColor);
    // Vertical sliders are inset 4 across and 1 down, horizontal ones the other way round, and
    // their corners take the track colour.
    RoundedBlock(*sheet, sv.Left + 4, sv.Top + 1, sv.Width() - 8, sv.Height() - 2, SliderColors[look], TrackColor);
    Fill(*sheet, sh.Left, sh.Top, sh.Width(), sh.Height(), TrackColor);
    RoundedBlock(*sheet, sh.Left + 1, sh.Top + 4, sh.Width() - 2, sh.Height() - 8, SliderColors[look], TrackColor);
  }
  return Finish(std::move(sheet));
}

std::unique_ptr<TLuBitmap> DrawMenuSheet() {
  auto sheet = NewSheet("menu", MenuFrameSize + SeparatorWidth, MenuItemHeight);
  // The 8 x 8 frame is a 1-pixel border around white; below it, columns 0 to 7 stay magenta,
  // because the sheet is as tall as a menu item.
  Fill(*sheet, 0, 0, MenuFrameSize, MenuFrameSize, 0x8E9CAB);
  Fill(*sheet, 1, 1, MenuFrameSize - 2, MenuFrameSize - 2, 0xFFFFFF);
  Fill(*sheet, MenuFrameSize, 0, SeparatorWidth, MenuItemHeight, 0xFFFFFF);
  // The separator is one pixel high on row 13, inset 4 from each end of the strip, so 8 pixels
  // long.
  Fill(*sheet, MenuFrameSize + 4, MenuItemHeight / 2, SeparatorWidth - 8, 1, 0xD8DEE4);
  return Finish(std::move(sheet));
}

}  // namespace elegant99
