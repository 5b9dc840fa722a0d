// Draws the program's pictures and writes them into a folder:
//   play.bmp, mouseover.bmp  the reading rows' play image, normal and under the mouse (53 x 28)
//   drum.ani                 the animated busy cursor (32 x 32, four frames)
//   kelvaro.ico              the window icon (32 x 32 and 16 x 16)
// and, given a second folder, the same icon for the desktop's menus as a
// hicolor icon theme tree: hicolor/<N>x<N>/apps/kelvaro.png, N = 16 ... 256.
// Shapes are rendered with 4 x 4 supersampling so their edges are smooth.
// Usage: make-assets <output folder> [<desktop icon folder>]
#include "platform/image/AnimatedCursor.h"
#include "platform/image/BmpFile.h"
#include "platform/image/IconFile.h"
#include "platform/image/PngFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>

namespace {

// A colour with channels on the 0 to 255 scale and alpha from 0 to 1; FillShape composes using
// that alpha as opacity.
struct TRgba {
  float R, G, B, A;
};

constexpr TRgba Hex(uint32_t rgb, float alpha = 1.0f) {
  return {float((rgb >> 16) & 0xFF), float((rgb >> 8) & 0xFF), float(rgb & 0xFF), alpha};
}

// Linear blend: t 0 gives a, t 1 gives b, and t 0.5 the midpoint of every channel, alpha included.
TRgba Mix(TRgba a, TRgba b, float t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

using TInside = std::function<bool(float x, float y)>;
using TPaint = std::function<TRgba(float x, float y)>;

// Composes `paint` over the surface wherever `inside` covers a pixel, weighted by coverage.
void FillShape(TSurface& s, const TInside& inside, const TPaint& paint) {
  // Each pixel is tested at a 4 x 4 grid of points at the centres of its sixteenths. The share of
  // hits scales the paint's alpha, so a pixel half inside gets half the opacity.
  constexpr int N = 4;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      int hits = 0;
      for (int sy = 0; sy < N; ++sy)
        for (int sx = 0; sx < N; ++sx)
          hits += inside(x + (sx + 0.5f) / N, y + (sy + 0.5f) / N);
      if (hits == 0) continue;
      // Paint is sampled once per pixel, at its centre, not at each sample point.
      TRgba c = paint(x + 0.5f, y + 0.5f);
      float a = c.A * float(hits) / (N * N);
      TPixel p = s.GetPixel(x, y);
      // Source-over with straight alpha: the result alpha is a + da(1 - a), and each channel is
      // the alpha-weighted mix divided by it. For example, 8 hits of an opaque paint give a = 0.5.
      // Over an opaque pixel oa is 1 and the channel lands halfway between paint and pixel; over a
      // fully transparent pixel oa is 0.5 and the channel is the paint's own.
      float da = float(p >> 24) / 255.0f;
      float oa = a + da * (1 - a);
      auto channel = [&](float src, int shift) {
        float dst = float((p >> shift) & 0xFF);
        // When both alphas are 0 the channel is 0, so there is no division by zero.
        return oa > 0 ? (src * a + dst * da * (1 - a)) / oa : 0.0f;
      };
      // Rounds to the nearest integer and clamps the result to a byte.
      auto byte = [](float v) { return uint32_t(std::clamp(std::lround(v), 0L, 255L)); };
      s.SetPixel(x, y, (byte(oa * 255) << 24) | (byte(channel(c.R, 16)) << 16) | (byte(channel(c.G, 8)) << 8) |
                           byte(channel(c.B, 0)));
    }
}

TPaint Solid(TRgba c) {
  return [c](float, float) { return c; };
}
// The colour follows y from y0 (top) to y1 (bottom) and holds at the end colours outside that
// band.
TPaint VerticalGradient(TRgba top, TRgba bottom, float y0, float y1) {
  return [=](float, float y) { return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

TInside Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
TInside Ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) { return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1; };
}
// The outer edge is inclusive and the inner edge exclusive, so a ring and a circle of its inner
// radius never both claim a point.
TInside Ring(float cx, float cy, float outer, float inner) {
  return [=](float x, float y) {
    float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
    return d <= outer * outer && d > inner * inner;
  };
}
// A point is inside when it lies on the same side of all three edges, whichever way the corners
// wind.
TInside Triangle(float ax, float ay, float bx, float by, float cx, float cy) {
  return [=](float x, float y) {
    auto side = [&](float px, float py, float qx, float qy) { return (qx - px) * (y - py) - (qy - py) * (x - px); };
    float d1 = side(ax, ay, bx, by), d2 = side(bx, by, cx, cy), d3 = side(cx, cy, ax, ay);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
  };
}
// qx and qy measure how far the point lies outside the rectangle shrunk by radius. Being within
// radius of that shrunk rectangle rounds only the corners.
TInside RoundRect(float l, float t, float r, float b, float radius) {
  return [=](float x, float y) {
    float qx = std::max({l + radius - x, 0.0f, x - (r - radius)});
    float qy = std::max({t + radius - y, 0.0f, y - (b - radius)});
    return x >= l && x <= r && y >= t && y <= b && qx * qx + qy * qy <= radius * radius;
  };
}
// Projects the point onto the segment, clamped to its ends, and accepts it within half the width;
// width * width / 4 is that half squared. Because of the clamp, the ends come out round.
TInside Segment(float ax, float ay, float bx, float by, float width) {
  return [=](float x, float y) {
    float vx = bx - ax, vy = by - ay;
    float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    float dx = x - (ax + t * vx), dy = y - (ay + t * vy);
    return dx * dx + dy * dy <= width * width / 4;
  };
}

// The row background (0xFFEEEE as a platform colour: red 238, green 238, blue 255).
constexpr TRgba RowBackground = Hex(0xEEEEFF);

// Starts from the opaque row background, then layers the glow, ring, gradient disc, highlight
// ellipse and white play triangle, each over the last.
TSurface PlayPicture(TRgba top, TRgba bottom, TRgba ring, bool glow) {
  TSurface s(53, 28);
  s.Fill(s.Bounds(), 0xFF000000u | 0xEEEEFF);
  const float cx = 26.5f, cy = 14.0f;
  // The glow lies just outside the ring, from radius 11 to 13.5, in the ring colour at 30 %
  // opacity.
  if (glow) FillShape(s, Ring(cx, cy, 13.5f, 11.0f), Solid({ring.R, ring.G, ring.B, 0.30f}));
  FillShape(s, Circle(cx, cy, 11.0f), Solid(ring));
  FillShape(s, Circle(cx, cy, 10.0f), VerticalGradient(top, bottom, cy - 10, cy + 10));
  FillShape(s, Ellipse(cx, cy - 5.0f, 7.0f, 3.5f), Solid({255, 255, 255, 0.22f}));
  FillShape(s, Triangle(cx - 3.5f, cy - 5.5f, cx - 3.5f, cy + 5.5f, cx + 6.0f, cy), Solid(Hex(0xFFFFFF)));
  return s;
}

// One frame of the drum: the sticks are raised, or the left or right one strikes.
enum class TStroke { Raised, Left, Right };

TIconImage DrumFrame(TStroke stroke) {
  TSurface s(32, 32);
  const TRgba outline = Hex(0x3A2414), wood = Hex(0x7A4A22), skin = Hex(0xF4E9D2);
  // The body is drawn back to front: outline box, red gradient, a gold band near the bottom and
  // three diagonal cords, then the head as an outlined ellipse.
  FillShape(s, RoundRect(5, 13, 27, 29, 3), Solid(outline));
  FillShape(s, RoundRect(6, 14, 26, 28, 2.5f), VerticalGradient(Hex(0xD9503A), Hex(0x9C2A1C), 14, 28));
  FillShape(s, RoundRect(6, 25, 26, 27, 1), Solid(Hex(0xE2B34A)));
  for (float x : {10.0f, 16.0f, 22.0f}) FillShape(s, Segment(x - 3, 17, x + 3, 24, 1.0f), Solid(Hex(0xF6D9A0, 0.8f)));
  FillShape(s, Ellipse(16, 14, 11, 4.5f), Solid(outline));
  FillShape(s, Ellipse(16, 14, 10, 3.5f), Solid(skin));
  auto stick = [&](float fx, float fy, float tx, float ty) {
    FillShape(s, Segment(fx, fy, tx, ty, 3.2f), Solid(outline));
    FillShape(s, Segment(fx, fy, tx, ty, 1.8f), Solid(wood));
    FillShape(s, Circle(tx, ty, 2.0f), Solid(Hex(0xE8D3B0)));
  };
  bool left = stroke == TStroke::Left, right = stroke == TStroke::Right;
  // A striking stick's tip drops from y 6 to 12.5, onto the head centred at y 14, and moves two
  // pixels inward.
  stick(2, 3, left ? 11.0f : 9.0f, left ? 12.5f : 6.0f);
  stick(30, 3, right ? 21.0f : 23.0f, right ? 12.5f : 6.0f);
  // Two short strokes either side of the striking tip mark the hit.
  if (left || right) {
    float hx = left ? 11.0f : 21.0f;
    FillShape(s, Segment(hx - 4, 9, hx - 6, 7, 1.2f), Solid(Hex(0xFFC640)));
    FillShape(s, Segment(hx + 4, 9, hx + 6, 7, 1.2f), Solid(Hex(0xFFC640)));
  }
  // Returns the frame with the point (16, 16), its centre.
  return {std::move(s), {16, 16}};
}

TAnimatedCursor DrumCursor() {
  TAnimatedCursor cursor;
  // Four frames (raised, left, raised, right) play in order; the raised frames get rate 8 and the
  // strikes 6.
  for (TStroke stroke : {TStroke::Raised, TStroke::Left, TStroke::Raised, TStroke::Right})
    cursor.Frames.push_back(DrumFrame(stroke));
  cursor.Sequence = {0, 1, 2, 3};
  cursor.Rates = {8, 6, 8, 6};
  return cursor;
}

// A rounded square holding a white speech bubble with a play mark.
TIconImage WindowIcon(int size) {
  TSurface s(size, size);
  // Drawn on a 32-unit grid scaled by k (0.5 at 16 pixels, 8 at 256), so every size has the same
  // shape.
  float k = size / 32.0f;
  FillShape(s, RoundRect(1 * k, 1 * k, 31 * k, 31 * k, 6 * k), VerticalGradient(Hex(0x23A0A8), Hex(0x12606A), 0, float(size)));
  FillShape(s, Ellipse(16 * k, 14.5f * k, 11 * k, 8.5f * k), Solid(Hex(0xFFFFFF)));
  FillShape(s, Triangle(9 * k, 19 * k, 14 * k, 21 * k, 7 * k, 27 * k), Solid(Hex(0xFFFFFF)));
  FillShape(s, Triangle(13.5f * k, 10 * k, 13.5f * k, 19 * k, 21 * k, 14.5f * k), Solid(Hex(0x188891)));
  return {std::move(s), {size / 2, size / 2}};
}

void SaveDesktopIcons(const std::filesystem::path& folder) {
  // One PNG for each of the sizes 16, 32, 48, 128 and 256, with the theme folders created as
  // needed.
  for (int size : {16, 32, 48, 128, 256}) {
    const std::string theme = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path apps = folder / "hicolor" / theme / "apps";
    std::filesystem::create_directories(apps);
    SavePngFile(apps / "kelvaro.png", WindowIcon(size).Pixels);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 for a wrong argument count, 1 for any exception while drawing or writing, and 0
  // when every file was written.
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: make-assets <output folder> [<desktop icon folder>]\n");
    return 2;
  }
  try {
    std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    SaveBmpFile(out / "play.bmp", PlayPicture(Hex(0x6E9BDD), Hex(0x2E5CA6), Hex(0x22467E), false));
    SaveBmpFile(out / "mouseover.bmp", PlayPicture(Hex(0xF7A65A), Hex(0xD8612A), Hex(0xA9471A), true));
    SaveAnimatedCursorFile(out / "drum.ani", DrumCursor());
    // The icon file holds the 32 and the 16 pixel images, in that order.
    SaveIconFile(out / "kelvaro.ico", TIconFile{TIconKind::Icon, {WindowIcon(32), WindowIcon(16)}});
    if (argc == 3) SaveDesktopIcons(argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make-assets: %s\n", e.what());
    return 1;
  }
  return 0;
}
