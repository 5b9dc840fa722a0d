// TLuWindowFrame: what caption-button objects ask of the skinned window frame
// that paints them. A control answers WM_GETSKINFORM with its frame (or 0);
// the frame component implements these window operations.
#pragma once

#include "platform/framework/Set.h"
#include "platform/framework/TypeInfo.h"

class TLuSkinObject;

enum TLuBorderIcon : int { kbiClose, kbiSystemMenu, kbiMinimize, kbiMaximize, kbiHelp, kbiRollup, kbiTray };
DECLARE_ENUM_INFO(TLuBorderIcon);
using TLuBorderIcons = TSet<TLuBorderIcon>;

class TLuWindowFrame {
public:
  virtual ~TLuWindowFrame() = default;

  virtual TLuBorderIcons BorderIcons() const = 0;
  virtual void Close() = 0;
  virtual void Help() = 0;
  virtual void Minimize() = 0;
  virtual void Maximize() = 0;
  virtual void Restore() = 0;
  virtual void Rollup() = 0;
  virtual void MinToTray() = 0;
  virtual void SysMenu() = 0;
  // The frame's OnCustomAction event, when assigned, with `skinObject` as its argument.
  virtual void CustomAction(TLuSkinObject* skinObject) = 0;
};
