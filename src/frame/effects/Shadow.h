// TLuShadow: the soft drop shadow a window or a menu casts to the right and
// below. Size is its width in pixels, at most 20; a size of 0 or less turns
// the shadow off (and keeps it off until a usable size comes). Every effective
// change and every Assign fires OnChange, so the owner can re-apply its frame.
#pragma once

#include "platform/framework/Event.h"
#include "platform/framework/Persistent.h"

class TLuShadow : public TPersistent {
  DECLARE_CLASS(TLuShadow, TPersistent)

public:
  static constexpr int DefaultSize = 4;
  static constexpr int MaxSize = 20;

  void Assign(const TPersistent* source) override;

  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  int GetSize() const { return FSize; }
  void SetSize(int size);

  TNotifyEvent OnChange;

private:
  bool FEnabled = false;
  int FSize = DefaultSize;
};
