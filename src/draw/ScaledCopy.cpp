#include "draw/ScaledCopy.h"

#include "draw/KColor.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Source index for each visible target position along one axis.
struct TAxisMap {
  std::vector<int32_t> Index;
  bool Contiguous = false;  // consecutive indices: rows can be copied as blocks
};

// Fills `map` for `count` target positions that start `skipped` positions into
// a destination span of `destLength`, over a source span starting at
// `sourceStart` of `sourceLength`, in a store `storeLength` long.
void MapAxis(TAxisMap& map, int64_t sourceStart, int64_t sourceLength, int64_t destLength, int64_t skipped,
             int count, int storeLength) {
  // MulDiv(sourceLength * skipped, 65535, destLength), rounded to nearest; the
  // product needs more than 64 bits for absurd spans.
  const __int128 startProduct = __int128(sourceLength) * skipped * 65535;
  int64_t position = int64_t((startProduct + destLength / 2) / destLength);
  const int64_t step = sourceLength * 65536 / destLength;
  map.Index.resize(size_t(count));
  for (int32_t& index : map.Index) {
    index = int32_t(std::clamp<int64_t>(sourceStart + (position >> 16), 0, storeLength - 1));
    position += step;
  }
  map.Contiguous = step == 65536 && map.Index.back() - map.Index.front() == count - 1;
}

template <TCopyRule Rule>
inline void PutPixel(TPixel& target, TPixel source) {
  if constexpr (Rule == TCopyRule::Plain) {
    target = source;
  } else if constexpr (Rule == TCopyRule::Keyed) {
    if (!IsKeyColor(source)) target = source;
  } else {
    target = BlendPixel(source, target);
  }
}

template <TCopyRule Rule>
void CopyRows(const TSurface& source, TSurface& target, const TRect& clip, const TAxisMap& columns,
              const TAxisMap& rows) {
  const int width = clip.Width();
  const int32_t* columnIndex = columns.Index.data();
  for (int y = 0; y < clip.Height(); ++y) {
    const TPixel* sourceRow = source.Row(rows.Index[size_t(y)]);
    TPixel* targetRow = target.Row(clip.Top + y) + clip.Left;
    if (columns.Contiguous) {
      const TPixel* run = sourceRow + columnIndex[0];
      if constexpr (Rule == TCopyRule::Plain) {
        // memmove: a bitmap may be drawn onto itself.
        std::memmove(targetRow, run, size_t(width) * sizeof(TPixel));
      } else {
        for (int x = 0; x < width; ++x) PutPixel<Rule>(targetRow[x], run[x]);
      }
    } else {
      for (int x = 0; x < width; ++x) PutPixel<Rule>(targetRow[x], sourceRow[columnIndex[x]]);
    }
  }
}

}  // namespace

void CopyScaled(const TSurface& source, const TRect& sourceRect, TSurface& target, const TRect& destRect,
                TCopyRule rule) {
  const int64_t sourceWidth = int64_t(sourceRect.Right) - sourceRect.Left;
  const int64_t sourceHeight = int64_t(sourceRect.Bottom) - sourceRect.Top;
  const int64_t destWidth = int64_t(destRect.Right) - destRect.Left;
  const int64_t destHeight = int64_t(destRect.Bottom) - destRect.Top;
  if (sourceWidth <= 0 || sourceHeight <= 0 || destWidth <= 0 || destHeight <= 0) return;
  if (source.IsEmpty() || target.IsEmpty() || sourceRect.Intersect(source.Bounds()).IsEmpty()) return;
  const TRect clip = destRect.Intersect(target.Bounds());
  if (clip.IsEmpty()) return;

  // Reused between calls: painting runs on one thread and calls this constantly.
  thread_local TAxisMap columns;
  thread_local TAxisMap rows;
  MapAxis(columns, sourceRect.Left, sourceWidth, destWidth, int64_t(clip.Left) - destRect.Left, clip.Width(),
          source.Width());
  MapAxis(rows, sourceRect.Top, sourceHeight, destHeight, int64_t(clip.Top) - destRect.Top, clip.Height(),
          source.Height());
  switch (rule) {
    case TCopyRule::Plain: CopyRows<TCopyRule::Plain>(source, target, clip, columns, rows); break;
    case TCopyRule::Keyed: CopyRows<TCopyRule::Keyed>(source, target, clip, columns, rows); break;
    case TCopyRule::Blend: CopyRows<TCopyRule::Blend>(source, target, clip, columns, rows); break;
  }
}
