// TLuBlending: whether and how opaquely a control (or a window, or a menu) is
// laid over what lies behind it. Value is the opacity, 0..255 (clamped); every
// change fires OnChange so that the owner can switch to a buffered paint and
// repaint.
#pragma once

#include "platform/framework/Event.h"
#include "platform/framework/Persistent.h"

class TLuBlending : public TPersistent {
  DECLARE_CLASS(TLuBlending, TPersistent)

public:
  static constexpr int DefaultValue = 150;

  void Assign(const TPersistent* source) override;

  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  int GetValue() const { return FValue; }
  void SetValue(int value);

  TNotifyEvent OnChange;

private:
  bool FEnabled = false;
  int FValue = DefaultValue;
};
