/*
 * Slides the picture over every position where it fits wholly inside the screen. It keeps the
 * positions where ShowsAt finds no pixel whose red, green or blue differ. Masking the XOR with
 * RGB_MASK drops the top byte.
 */
#include "PictureSearch.h"

namespace {

constexpr TPixel RGB_MASK = 0x00FFFFFF;

bool ShowsAt(const TSurface& screen, const TSurface& picture, TPoint at) {
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if ((screen.GetPixel(at.X + x, at.Y + y) ^ picture.GetPixel(x, y)) & RGB_MASK) return false;
  return true;
}

}  // namespace

std::vector<TPoint> FindPicture(const TSurface& screen, const TSurface& picture) {
  std::vector<TPoint> found;
  // A picture wider or taller than the screen gives no positions.
  for (int y = 0; y + picture.Height() <= screen.Height(); ++y)
    for (int x = 0; x + picture.Width() <= screen.Width(); ++x)
      if (ShowsAt(screen, picture, {x, y})) found.push_back({x, y});
  return found;
}
