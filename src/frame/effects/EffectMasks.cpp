/*
 * Draws each transition's mask for a progress from 0 to 100, where cell 0 shows the background and
 * 255 the window. The procedures write into the mask they are given, most set only some cells and
 * leave the rest as they were, and each returns at progress 0 without touching it. Line, Row, the
 * aspect-scaled rings, FallingValue and the seeded cell order build the shapes; EffectProcedure
 * maps an effect to its procedure.
 */
#include "frame/effects/EffectMasks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

// num / den rounded to nearest, halves to even (den > 0, num >= 0), exactly.
int RoundHalfEven(int64_t num, int64_t den) {
  // Example: 12750 / 100 gives q = 127 and r = 50, a tie with odd q, so 128; 7650 / 100 gives 76,
  // which is even and stays.
  const int64_t q = num / den, r = num % den;
  if (2 * r > den || (2 * r == den && q % 2 != 0)) return int(q + 1);
  return int(q);
}

int RoundEven(double value) { return int(std::nearbyint(value)); }

// p * 255 / 100 rounded half away from zero, as the platform's MulDiv does.
uint8_t ProgressValue(int progress) { return uint8_t((progress * 255 + 50) / 100); }

// A straight line of cells, both ends included, by integer error stepping.
void Line(TEffectMask mask, int x0, int y0, int x1, int y1, uint8_t value) {
  // dy is kept negative so one error term serves both axes, and a diagonal step moves x and y
  // together. Example (0,0) to (2,1): cells (0,0), (1,1) and (2,1).
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    mask.Set(x0, y0, value);
    if (x0 == x1 && y0 == y1) return;
    const int e2 = 2 * error;
    if (e2 >= dy) error += dy, x0 += sx;
    if (e2 <= dx) error += dx, y0 += sy;
  }
}

void Row(TEffectMask mask, int y, uint8_t value) {
  // Rows outside the mask are skipped, so ProcOut's middle + k may reach one past the last row of
  // an even-height mask.
  if (y >= 0 && y < mask.Height) std::fill_n(mask.Cells + y * mask.Width, mask.Width, value);
}

// The factors that stretch a ring along the mask's shorter side.
struct TRingScale {
  double X, Y;
  // Example: a 20 x 10 mask gives X = 1 and Y = 0.5, so ring k spans k cells each side across and
  // about k / 2 up and down.
  explicit TRingScale(TEffectMask mask)
      : X(mask.Height < mask.Width ? 1.0 : double(mask.Width) / mask.Height),
        Y(mask.Height < mask.Width ? double(mask.Height) / mask.Width : 1.0) {}
};

void RectRing(TEffectMask mask, TRingScale scale, int k, uint8_t value) {
  const int cx = mask.Width / 2, cy = mask.Height / 2;
  const int hx = RoundEven(scale.X * k), hy = RoundEven(scale.Y * k);
  const int left = cx - hx, top = cy - hy, right = cx + hx, bottom = cy + hy;
  Line(mask, left, top, right, top, value);
  Line(mask, right, top, right, bottom, value);
  Line(mask, right, bottom, left, bottom, value);
  Line(mask, left, bottom, left, top, value);
}

void DiamondRing(TEffectMask mask, TRingScale scale, int k, uint8_t value) {
  const int cx = mask.Width / 2, cy = mask.Height / 2;
  const int hx = RoundEven(scale.X * k), hy = RoundEven(scale.Y * k);
  Line(mask, cx - hx, cy, cx, cy + hy, value);
  Line(mask, cx, cy + hy, cx + hx, cy, value);
  Line(mask, cx + hx, cy, cx, cy - hy, value);
  Line(mask, cx, cy - hy, cx - hx, cy, value);
}

// The value of ring or line k of n that fades out towards the outside; a
// single ring (n = 0) has the full value of its progress.
uint8_t FallingValue(int progress, int k, int n) {
  if (progress == 100) return 255;
  // Example: progress 50 with n = 10 gives 100, 50 and 0 percent for rings 0, 5 and 10, that is
  // 255, 127 and 0; at progress 100 every ring is 255.
  const int falling = n == 0 ? 2 * progress : 2 * progress - k * 2 * progress / n;
  return uint8_t(std::clamp(falling * 255 / 100, 0, 255));
}

void Invert(TEffectMask mask) {
  std::for_each(mask.Cells, mask.Cells + mask.Count(), [](uint8_t& cell) { cell = uint8_t(255 - cell); });
}

using TRing = void (*)(TEffectMask, TRingScale, int, uint8_t);

void SmoothRings(TEffectMask mask, int progress, double reach, TRing ring) {
  if (progress == 0) return;
  const int longer = std::max(mask.Width, mask.Height);
  // Example: a 40 x 20 mask, reach 2.5 and progress 40 give 40 * 100 / 100 / 2 = 20 rings.
  const int n = progress * RoundEven(longer * reach) / 100 / 2;
  const TRingScale scale(mask);
  for (int k = 0; k <= n; ++k) ring(mask, scale, k, FallingValue(progress, k, n));
}

// A seeded linear congruential generator: the same seed gives the same cells
// every frame, so the chosen set only grows with the progress.
class TCellGenerator {
public:
  explicit TCellGenerator(uint32_t seed) : FSeed(seed) {}
  uint32_t Below(uint32_t range) {
    // The high 32 bits of state times range give a value in [0, range).
    FSeed = FSeed * 134775813u + 1u;
    return uint32_t((uint64_t(FSeed) * range) >> 32);
  }

private:
  uint32_t FSeed;
};

// The cells chosen for a progress: a prefix of one seeded shuffle of all cells.
std::vector<int> ChosenCells(TEffectMask mask, int progress) {
  const int count = mask.Count();
  std::vector<int> order(size_t(count), 0);
  std::iota(order.begin(), order.end(), 0);
  TCellGenerator random{uint32_t(count)};
  const int chosen = RoundHalfEven(int64_t(count) * progress, 100);
  // A partial Fisher-Yates shuffle seeded by the cell count: step i draws the same number at every
  // progress, so a higher progress only lengthens the prefix.
  for (int i = 0; i < chosen; ++i) std::swap(order[size_t(i)], order[size_t(i) + random.Below(uint32_t(count - i))]);
  order.resize(size_t(chosen));
  return order;
}

}  // namespace

void ProcFade(TEffectMask mask, int progress) {
  if (progress == 0) return;
  // Example: progress 50 fills every cell with 128.
  std::fill_n(mask.Cells, mask.Count(), uint8_t(RoundHalfEven(int64_t(progress) * 255, 100)));
}

void ProcDiagonal(TEffectMask mask, int progress) {
  if (progress == 0) return;
  // Each step draws the anti-diagonal from (0, step) to (step, 0), capped at 2d and 2c; an 11 x 11
  // mask at progress 50 gives c = d = 5 and fills the cells with x + y <= 10.
  const int c = (mask.Width - 1) * progress / 100, d = (mask.Height - 1) * progress / 100;
  const uint8_t value = ProgressValue(progress);
  for (int step = 0; step <= 2 * std::max(c, d); ++step)
    Line(mask, 0, std::min(step, 2 * d), std::min(step, 2 * c), 0, value);
}

void ProcDown(TEffectMask mask, int progress) {
  if (progress == 0) return;
  const uint8_t value = ProgressValue(progress);
  // Example: height 11 at progress 50 fills rows 0 to 5.
  for (int y = 0; y <= (mask.Height - 1) * progress / 100; ++y) Row(mask, y, value);
}

void ProcIn(TEffectMask mask, int progress) {
  if (progress == 0) return;
  const uint8_t value = ProgressValue(progress);
  // Example: height 10 at progress 100 gives n = 5, rows 0 to 5 and 9 down to 4, which covers
  // every row.
  const int n = mask.Height / 2 * progress / 100;
  for (int k = 0; k <= n; ++k) {
    Row(mask, k, value);
    Row(mask, mask.Height - 1 - k, value);
  }
}

void ProcOut(TEffectMask mask, int progress) {
  if (progress == 0) return;
  const uint8_t value = ProgressValue(progress);
  const int middle = mask.Height / 2;
  for (int k = 0; k <= middle * progress / 100; ++k) {
    Row(mask, middle - k, value);
    Row(mask, middle + k, value);
  }
}

void ProcRectOut(TEffectMask mask, int progress) {
  if (progress == 0) return;
  const uint8_t value = ProgressValue(progress);
  // Example: a 20 x 10 mask at progress 100 gives reach 20 and rings 0 to 10, the last with
  // half-sizes 10 and 5.
  const int reach = progress * std::max(mask.Width, mask.Height) / 100;
  const TRingScale scale(mask);
  for (int k = 0; k <= reach / 2; ++k) RectRing(mask, scale, k, value);
}

void ProcRectIn(TEffectMask mask, int progress) {
  if (progress == 0) return;
  // RectOut for the remaining progress marks where the window is still hidden; the swap then gives
  // those cells 0 and all others the value. At progress 100, RectOut(0) draws nothing and every
  // cell gets 255.
  ProcRectOut(mask, 100 - progress);
  const uint8_t value = ProgressValue(progress);
  std::for_each(mask.Cells, mask.Cells + mask.Count(), [value](uint8_t& cell) { cell = cell ? 0 : value; });
}

void ProcPixel(TEffectMask mask, int progress) {
  if (progress == 0) return;
  // Each chosen cell shows the window fully; the rest keep their value.
  for (int cell : ChosenCells(mask, progress)) mask.Cells[cell] = 255;
}

void ProcPixelLine(TEffectMask mask, int progress) {
  if (progress == 0) return;
  std::vector<uint8_t> chosen(size_t(mask.Count()), 0);
  for (int cell : ChosenCells(mask, progress)) chosen[size_t(cell)] = 1;
  const int lastColumn = std::min(mask.Width - 1, RoundEven(progress / 100.0 * (2 * mask.Width - 1)));
  for (int i = 0; i <= lastColumn; ++i) {
    // The early return at progress 0 keeps this division defined. Example: width 10 at progress 10
    // sets columns 0 to 2, each chosen cell there to 51.
    const int fading = std::max(0, RoundEven(2 * progress - i * mask.Width * 0.1 / progress));
    const uint8_t value = uint8_t(std::min(255, RoundEven(fading / 100.0 * 255)));
    for (int j = 0; j < mask.Height; ++j)
      if (chosen[size_t(i + j * mask.Width)]) mask.Cells[i + j * mask.Width] = value;
  }
}

void ProcDiamondSmoothOut(TEffectMask mask, int progress) { SmoothRings(mask, progress, 2.5, DiamondRing); }

void ProcDiamondSmoothIn(TEffectMask mask, int progress) {
  if (progress == 0) return;
  // At progress 100 the outward pass draws nothing, so inverting leaves every cell at 255.
  ProcDiamondSmoothOut(mask, 100 - progress);
  Invert(mask);
}

void ProcSmoothRectOut(TEffectMask mask, int progress) { SmoothRings(mask, progress, 1.6, RectRing); }

void ProcSmoothRectIn(TEffectMask mask, int progress) {
  if (progress == 0) return;
  ProcSmoothRectOut(mask, 100 - progress);
  Invert(mask);
}

void ProcSmoothDiagonal(TEffectMask mask, int progress) {
  if (progress == 0) return;
  const double diagonal = std::sqrt(double(mask.Width) * mask.Width + double(mask.Height) * mask.Height);
  // Lines run from (0, k * gy) to (k * gx, 0), the shorter side's factor below 1 so they follow
  // the mask's proportions, and fade by FallingValue towards the last line.
  const int n = progress * RoundEven(diagonal * 2.5) / 100;
  const bool wide = mask.Height < mask.Width;
  const double gx = wide ? 1.0 : double(mask.Width) / mask.Height;
  const double gy = wide ? double(mask.Height) / mask.Width : 1.0;
  for (int k = 0; k <= n; ++k)
    Line(mask, 0, RoundEven(k * gy), RoundEven(k * gx), 0, FallingValue(progress, k, n));
}

TEffectProc EffectProcedure(TkeEffect effect) {
  switch (effect) {
    case keFade: return ProcFade;
    case keDiagonal: return ProcDiagonal;
    case keDown: return ProcDown;
    case keIn: return ProcIn;
    case keOut: return ProcOut;
    case keRectIn: return ProcRectIn;
    case keRectOut: return ProcRectOut;
    case kePixel: return ProcPixel;
    case kePixelLine: return ProcPixelLine;
    case keDiamondIn: return ProcDiamondSmoothIn;
    case keDiamondOut: return ProcDiamondSmoothOut;
    case keSmoothDiagonal: return ProcSmoothDiagonal;
    case keSmoothRectIn: return ProcSmoothRectIn;
    case keSmoothRectOut: return ProcSmoothRectOut;
    // keRandomSelect lands here, as does any value not listed, and gets nullptr.
    default: return nullptr;
  }
}
