// ForEachTile: where DrawTile puts the copies of a source rectangle S over a
// destination rectangle D. Tiles of S's size start at D's top-left corner and
// run in columns, left to right, each column top to bottom; tiles at D's right
// and bottom edges are cut to D and take the top-left part of S of their size
// (cut, never scaled). Nothing is laid for an S without area.
#pragma once

#include "platform/gfx/Geometry.h"

#include <algorithm>
#include <cstdint>

// Calls drawTile(tileDest, tileSource) for every tile.
template <typename TDrawTile>
void ForEachTile(const TRect& dest, const TRect& source, TDrawTile&& drawTile) {
  const int64_t tileWidth = int64_t(source.Right) - source.Left;
  const int64_t tileHeight = int64_t(source.Bottom) - source.Top;
  if (tileWidth <= 0 || tileHeight <= 0) return;
  for (int64_t left = dest.Left; left < dest.Right; left += tileWidth) {
    const int right = int(std::min<int64_t>(left + tileWidth, dest.Right));
    for (int64_t top = dest.Top; top < dest.Bottom; top += tileHeight) {
      const int bottom = int(std::min<int64_t>(top + tileHeight, dest.Bottom));
      const TRect tile{int(left), int(top), right, bottom};
      drawTile(tile, TRect::FromSize(source.Left, source.Top, tile.Width(), tile.Height()));
    }
  }
}
