// Messages between skins, skin objects and the controls that paint them.
#pragma once

#include "platform/win/WinTypes.h"

// Broadcast by the skin manager around a skin change; WParam and LParam are the manager.
constexpr UINT WM_SKINCHANGE = 1702;
constexpr UINT WM_BEFORESKINCHANGE = 1703;
// Sent by a skin object to its painting control: repaint; LParam is the object.
constexpr UINT WM_INVALIDATESKINOBJECT = 2121;
// Sent by a skin object to its painting control: answer the window frame
// (a TLuWindowFrame*), or 0 when the control has none.
constexpr UINT WM_GETSKINFORM = 2122;
