/*
 * Keeps SDL colour cursors in a list ordered by last use. Select reuses the cursor made from an
 * identical image and moves it to the front; otherwise it makes a new cursor and puts it at the
 * front, dropping the back entry at CAPACITY. The destructor selects the default cursor before
 * freeing the cached ones, so none of them is still in use when freed.
 */
#include "platform/backend/sdl/SdlCursorCache.h"

#include "platform/backend/sdl/SdlError.h"
#include "platform/backend/sdl/SdlSurfaceView.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {

// The hot spot and both dimensions are compared first, and these checks short-circuit, so the byte
// comparison runs only between images of equal size.
bool SameImage(const TIconImage& a, const TIconImage& b) {
  const TSurface &p = a.Pixels, &q = b.Pixels;
  return a.HotSpot == b.HotSpot && p.Width() == q.Width() && p.Height() == q.Height() &&
         std::memcmp(p.Pixels(), q.Pixels(), size_t(p.Width()) * size_t(p.Height()) * sizeof(TPixel)) == 0;
}

}  // namespace

TSdlCursorCache::~TSdlCursorCache() {
  SDL_SetCursor(SDL_GetDefaultCursor());
  for (TEntry& entry : FEntries) SDL_FreeCursor(entry.Cursor);
}

void TSdlCursorCache::Select(const TIconImage& image) {
  if (image.Pixels.IsEmpty()) {
    SDL_SetCursor(SDL_GetDefaultCursor());
    return;
  }
  SDL_Cursor* cursor = Find(image);
  if (cursor == nullptr) cursor = Make(image);
  SDL_SetCursor(cursor);
}

SDL_Cursor* TSdlCursorCache::Find(const TIconImage& image) {
  auto found = std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& e) { return SameImage(e.Image, image); });
  if (found == FEntries.end()) return nullptr;
  // splice moves the node to the front without invalidating `found`, so found->Cursor can still be
  // read afterwards.
  FEntries.splice(FEntries.begin(), FEntries, found);
  return found->Cursor;
}

SDL_Cursor* TSdlCursorCache::Make(const TIconImage& image) {
  const TSurface& pixels = image.Pixels;
  // SDL refuses a hot spot outside the image.
  int hotX = std::clamp(image.HotSpot.X, 0, pixels.Width() - 1);
  int hotY = std::clamp(image.HotSpot.Y, 0, pixels.Height() - 1);
  TSdlSurfacePtr view = ViewAsSdlSurface(pixels);
  SDL_Cursor* cursor = SDL_CreateColorCursor(view.get(), hotX, hotY);
  if (cursor == nullptr) ThrowSdlError("Cannot make a mouse cursor");
  // Eviction happens only after SDL_CreateColorCursor succeeded; if it throws, the cache is left
  // as it was.
  if (FEntries.size() == CAPACITY) {
    // The current cursor is at the front, never the one evicted.
    SDL_FreeCursor(FEntries.back().Cursor);
    FEntries.pop_back();
  }
  FEntries.push_front({image, cursor});
  return cursor;
}
