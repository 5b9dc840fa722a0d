/*
 * Ties the shadow's on/off state to its size: enabling needs a positive size, and a size of 0 or
 * less switches it off.
 */
#include "frame/effects/Shadow.h"

#include "platform/framework/Published.h"

DEFINE_CLASS(TLuShadow,
  PUBLISHED(TLuShadow, Enabled, GetEnabled, SetEnabled).Default(false),
  PUBLISHED(TLuShadow, Size, GetSize, SetSize).Default(TLuShadow::DefaultSize))

void TLuShadow::Assign(const TPersistent* source) {
  auto* other = dynamic_cast<const TLuShadow*>(source);
  if (!other) return inherited::Assign(source);
  // Copied without these checks; OnChange fires even when nothing differs.
  FEnabled = other->FEnabled;
  FSize = other->FSize;
  OnChange(this);
}

// A shadow of no width would make the window smaller than its frame.
void TLuShadow::SetEnabled(bool enabled) {
  if (enabled && FSize <= 0) enabled = false;
  if (FEnabled == enabled) return;
  FEnabled = enabled;
  OnChange(this);
}

void TLuShadow::SetSize(int size) {
  if (size > MaxSize) size = MaxSize;
  // Raising the size afterwards leaves the shadow off; only SetEnabled turns it on again.
  const bool enabled = FEnabled && size > 0;
  if (FSize == size && FEnabled == enabled) return;
  FSize = size;
  FEnabled = enabled;
  OnChange(this);
}
