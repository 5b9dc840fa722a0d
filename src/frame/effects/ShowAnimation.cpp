/*
 * Plays a show transition frame by frame until the clock passes the animation's time. Each pass
 * clears the mask, lets the effect procedure fill it for the current progress, blends image over
 * background through it and draws the result. The image itself is drawn last.
 */
#include "frame/effects/ShowAnimation.h"

#include "frame/effects/AnimationFrame.h"
#include "frame/effects/EffectMasks.h"

#include "platform/win/WindowSystem.h"

#include <algorithm>
#include <random>

namespace {

uint64_t DisplayNow() { return TWindowSystem::Current().Now(); }

// elapsed / time as a percentage, halves to even, at most 100.
int Progress(uint64_t elapsed, int time) {
  // den is never 0 here: the loop calls this only while elapsed < time, and that needs time > 0.
  // Example: 15 ms of 200 gives 1500/200 = 7 rest 100, an exact half with odd 7, so 8. 5 ms gives
  // 2 rest 100, with even 2, so 2.
  const uint64_t num = elapsed * 100, den = uint64_t(time);
  uint64_t q = num / den;
  const uint64_t r = num % den;
  if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
  return int(std::min<uint64_t>(q, 100));
}

}  // namespace

TLuDisplayClock::TLuDisplayClock() : FDisplayStart(DisplayNow()), FRealStart(std::chrono::steady_clock::now()) {}

uint64_t TLuDisplayClock::Now() {
  const uint64_t display = DisplayNow() - FDisplayStart;
  const auto real = std::chrono::steady_clock::now() - FRealStart;
  return FDisplayStart + std::max<uint64_t>(display, uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(real).count()));
}

TkeEffect ResolveEffect(TkeEffect effect, uint32_t random) {
  if (effect != keRandomSelect) return effect;
  // Gives 1..EffectCount; e.g. random 7 with 5 effects gives 3.
  return TkeEffect(1 + random % EffectCount);
}

void ExecuteAnimation(TDC& canvas, int x, int y, const TLuAnimation& animation, const TLuBitmap& image,
                      const TLuBitmap& background, TLuAnimationClock& clock) {
  if (image.Empty() || background.Empty() || image.Bounds() != background.Bounds()) return;
  const TEffectProc procedure = EffectProcedure(animation.GetEffect());
  if (!procedure) return;
  const int width = background.Width(), height = background.Height();
  TAnimationFrame frame(width, height, animation.GetResolution(), animation.GetTileCount(), animation.GetDirection());
  TLuBitmap work;
  work.SetSize(width, height);
  const uint64_t start = clock.Now();
  for (uint64_t elapsed = 0; elapsed < uint64_t(animation.GetTime()); elapsed = clock.Now() - start) {
    procedure(frame.ClearedMask(), Progress(elapsed, animation.GetTime()));
    frame.Compose(work, image, background);
    work.Draw(canvas, x, y, false);
  }
  image.Draw(canvas, x, y, true);
}

void ExecuteAnimation(TDC& canvas, int x, int y, const TLuAnimation& animation, const TLuBitmap& image,
                      const TLuBitmap& background) {
  // Seeded once. The copy keeps the caller's keRandomSelect, so each call picks again.
  static std::minstd_rand random{std::random_device{}()};
  TLuAnimation played;
  played.Assign(&animation);
  played.SetEffect(ResolveEffect(animation.GetEffect(), uint32_t(random())));
  TLuDisplayClock clock;
  ExecuteAnimation(canvas, x, y, played, image, background, clock);
}
