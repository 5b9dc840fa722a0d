// TLuAnimation: how a window or a menu appears: which transition, how long
// (50..9000 ms), how coarse (1..10 pixels per mask cell), in how many tiles
// across and down (1..20) and turned which way. Values out of range are
// clamped; every effective change and every Assign fires OnChange.
#pragma once

#include "platform/framework/Event.h"
#include "platform/framework/Persistent.h"
#include "platform/framework/TypeInfo.h"

enum TkeEffect : int {
  keRandomSelect, keFade, keDiagonal, keDown, keIn, keOut, keRectIn, keRectOut, kePixel, kePixelLine,
  keDiamondIn, keDiamondOut, keSmoothDiagonal, keSmoothRectIn, keSmoothRectOut
};
DECLARE_ENUM_INFO(TkeEffect);
constexpr int EffectCount = keSmoothRectOut;  // the effects a random choice picks from

enum TLuDirection : int { kdNone, kdNoRotate, kdRotate90, kdRotate180, kdRotate270 };
DECLARE_ENUM_INFO(TLuDirection);

class TLuAnimation : public TPersistent {
  DECLARE_CLASS(TLuAnimation, TPersistent)

public:
  static constexpr int DefaultTime = 400;
  static constexpr int MinTime = 50, MaxTime = 9000;
  static constexpr int MaxResolution = 10;
  static constexpr int MaxTileCount = 20;

  void Assign(const TPersistent* source) override;

  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  int GetTime() const { return FTime; }
  void SetTime(int time);
  int GetResolution() const { return FResolution; }
  void SetResolution(int resolution);
  int GetTileCount() const { return FTileCount; }
  void SetTileCount(int count);
  TkeEffect GetEffect() const { return FEffect; }
  void SetEffect(TkeEffect effect);
  TLuDirection GetDirection() const { return FDirection; }
  void SetDirection(TLuDirection direction);

  TNotifyEvent OnChange;

private:
  template <class T>
  void Change(T& field, T value);

  bool FEnabled = false;
  int FTime = DefaultTime;
  int FResolution = 1;
  int FTileCount = 1;
  TkeEffect FEffect = keFade;
  TLuDirection FDirection = kdNone;
};
