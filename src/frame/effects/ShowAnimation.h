// The show transition: from the screen behind a window to the window's image,
// played straight onto a canvas for the animation's Time. Frames are drawn as
// fast as they come; each one shows the progress the clock has reached, and
// the last step draws the image itself (its key-colour pixels left out).
#pragma once

#include "draw/LuBitmap.h"
#include "frame/effects/Animation.h"

#include "platform/gfx/DC.h"

#include <chrono>
#include <cstdint>
#include <functional>

// Milliseconds for the animation loop.
class TLuAnimationClock {
public:
  virtual ~TLuAnimationClock() = default;
  virtual uint64_t Now() = 0;
};

// The display's clock. A display whose clock only moves when it is told to
// (the headless one) would hold the animation for ever, so while the display's
// clock stands behind the real time since the start, the real time counts.
class TLuDisplayClock final : public TLuAnimationClock {
public:
  TLuDisplayClock();
  uint64_t Now() override;

private:
  uint64_t FDisplayStart;
  std::chrono::steady_clock::time_point FRealStart;
};

// The effect a random choice gives: 1 + `random` mod the number of effects;
// any other effect stays as it is.
TkeEffect ResolveEffect(TkeEffect effect, uint32_t random);

// Plays `animation` at (x, y) of `canvas` from `background` to `image` (the
// same size). Nothing without both pictures, with pictures of different sizes
// or without a procedure for the effect.
void ExecuteAnimation(TDC& canvas, int x, int y, const TLuAnimation& animation, const TLuBitmap& image,
                      const TLuBitmap& background, TLuAnimationClock& clock);
// The same on the display's clock, with a randomly chosen effect for keRandomSelect.
void ExecuteAnimation(TDC& canvas, int x, int y, const TLuAnimation& animation, const TLuBitmap& image,
                      const TLuBitmap& background);
