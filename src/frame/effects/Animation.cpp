/*
 * Publishes TLuAnimation's enums and six properties with their defaults, and implements copying
 * and the setters. Each setter clamps its value into the header's ranges and passes it to Change,
 * which stores it and fires OnChange only when it differs from the stored one. Assign copies all
 * six fields at once and fires OnChange a single time, even when nothing differed.
 */
#include "frame/effects/Animation.h"

#include "platform/framework/Published.h"

#include <algorithm>

DEFINE_ENUM_INFO(TkeEffect, keRandomSelect, keFade, keDiagonal, keDown, keIn, keOut, keRectIn, keRectOut, kePixel,
                 kePixelLine, keDiamondIn, keDiamondOut, keSmoothDiagonal, keSmoothRectIn, keSmoothRectOut)
DEFINE_ENUM_INFO(TLuDirection, kdNone, kdNoRotate, kdRotate90, kdRotate180, kdRotate270)

DEFINE_CLASS(TLuAnimation,
  PUBLISHED(TLuAnimation, Enabled, GetEnabled, SetEnabled).Default(false),
  PUBLISHED(TLuAnimation, Time, GetTime, SetTime).Default(TLuAnimation::DefaultTime),
  PUBLISHED(TLuAnimation, Resolution, GetResolution, SetResolution).Default(1),
  PUBLISHED(TLuAnimation, TileCount, GetTileCount, SetTileCount).Default(1),
  PUBLISHED(TLuAnimation, Effect, GetEffect, SetEffect).Default(keFade),
  PUBLISHED(TLuAnimation, Direction, GetDirection, SetDirection).Default(kdNone))

void TLuAnimation::Assign(const TPersistent* source) {
  auto* other = dynamic_cast<const TLuAnimation*>(source);
  // A source of another class goes to the base class's Assign instead.
  if (!other) return inherited::Assign(source);
  FEnabled = other->FEnabled;
  FTime = other->FTime;
  FResolution = other->FResolution;
  FTileCount = other->FTileCount;
  FEffect = other->FEffect;
  FDirection = other->FDirection;
  OnChange(this);
}

template <class T>
void TLuAnimation::Change(T& field, T value) {
  if (field == value) return;
  field = value;
  OnChange(this);
}

void TLuAnimation::SetEnabled(bool enabled) { Change(FEnabled, enabled); }
// Example: SetTime(20) stores 50 and SetTime(12000) stores 9000; setting the value already stored
// fires nothing.
void TLuAnimation::SetTime(int time) { Change(FTime, std::clamp(time, MinTime, MaxTime)); }
void TLuAnimation::SetResolution(int resolution) { Change(FResolution, std::clamp(resolution, 1, MaxResolution)); }
void TLuAnimation::SetTileCount(int count) { Change(FTileCount, std::clamp(count, 1, MaxTileCount)); }
void TLuAnimation::SetEffect(TkeEffect effect) { Change(FEffect, effect); }
void TLuAnimation::SetDirection(TLuDirection direction) { Change(FDirection, direction); }
