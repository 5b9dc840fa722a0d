/*
 * Holds the blending flag and its opacity. OnChange fires only when a stored value really changes,
 * whether set one at a time or copied by Assign.
 */
#include "controls/Blending.h"

#include "platform/framework/Published.h"

#include <algorithm>

DEFINE_CLASS(TLuBlending,
  PUBLISHED(TLuBlending, Enabled, GetEnabled, SetEnabled).Default(false),
  PUBLISHED(TLuBlending, Value, GetValue, SetValue).Default(TLuBlending::DefaultValue))

void TLuBlending::Assign(const TPersistent* source) {
  auto* other = dynamic_cast<const TLuBlending*>(source);
  // Sources that are not blendings go to the base class.
  if (!other) return inherited::Assign(source);
  if (FEnabled == other->FEnabled && FValue == other->FValue) return;
  FEnabled = other->FEnabled;
  FValue = other->FValue;
  OnChange(this);
}

void TLuBlending::SetEnabled(bool enabled) {
  if (FEnabled == enabled) return;
  FEnabled = enabled;
  OnChange(this);
}

void TLuBlending::SetValue(int value) {
  // The value is clamped before comparing: 300 becomes 255, so setting 300 while at 255 fires
  // nothing.
  value = std::clamp(value, 0, 255);
  if (FValue == value) return;
  FValue = value;
  OnChange(this);
}
