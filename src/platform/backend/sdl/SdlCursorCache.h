// TSdlCursorCache: turns cursor images into SDL colour cursors and selects
// them. The core shows animated cursors by selecting one image per frame, so
// cursors made before are kept and found again by their content (pixels, size
// and hot spot); the oldest ones go once the cache is full. An empty image
// selects the system's default arrow.
#pragma once

#include "platform/gfx/Icon.h"

#include <cstdint>
#include <list>

struct SDL_Cursor;

class TSdlCursorCache {
public:
  TSdlCursorCache() = default;
  ~TSdlCursorCache();
  TSdlCursorCache(const TSdlCursorCache&) = delete;
  TSdlCursorCache& operator=(const TSdlCursorCache&) = delete;

  void Select(const TIconImage& image);  // throws ESdlError when SDL cannot make the cursor
  size_t Size() const { return FEntries.size(); }

  static constexpr size_t CAPACITY = 64;

private:
  struct TEntry {
    TIconImage Image;
    SDL_Cursor* Cursor;
  };
  SDL_Cursor* Find(const TIconImage& image);
  SDL_Cursor* Make(const TIconImage& image);

  std::list<TEntry> FEntries;  // most recently selected first
};
