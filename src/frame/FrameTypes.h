// The skinned window frame's enumerations (their names are stored in layouts)
// and the hit codes its geometry answers. TLuBorderIcon is shared with the
// caption-button skin objects (skin/objects/WindowFrame.h).
#pragma once

#include "skin/objects/WindowFrame.h"

#include "platform/framework/TypeInfo.h"

#include <cstdint>

enum TLuBorderStyle : int { kbsNone, kbsStandard, kbsToolWindow };
DECLARE_ENUM_INFO(TLuBorderStyle);

enum TLuWindowState : int { kwsNormal, kwsMaximized, kwsMinimized, kwsRollup, kwsTray };
DECLARE_ENUM_INFO(TLuWindowState);

// Where the frame paints before its pixels reach the window.
enum TLuFormPerformance : int { ksfpNoBuffer, ksfpSharedBuffer, ksfpPersistentBuffer, ksfpDoubleBuffer };
DECLARE_ENUM_INFO(TLuFormPerformance);

enum TLuFormDragMode : int { kfdmBorder, kfdmFullDrag };
DECLARE_ENUM_INFO(TLuFormDragMode);

// What a point of the window means to the frame; mapped to the platform's
// HT codes only when answering WM_NCHITTEST.
enum TLuHitTest : uint8_t {
  khtClient, khtCaption, khtLeft, khtTop, khtRight, khtBottom, khtBorder, khtTopLeft, khtTopRight,
  khtBottomLeft, khtBottomRight, khtCloseButton, khtHelpButton, khtMinButton, khtMaxButton, khtRollButton,
  khtTrayButton, khtSysMenuButton, khtNonClient
};

inline const TLuBorderIcons AllButHelpIcons = {kbiClose, kbiSystemMenu, kbiMinimize, kbiMaximize, kbiRollup, kbiTray};
