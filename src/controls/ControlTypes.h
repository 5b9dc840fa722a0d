// Settings shared by the toolkit's self-drawn controls: how a control buffers
// its painting, the cuts and kinds of its bevelled border, and which embedded
// scroll bars it carries. Ordinals are stored in layouts: keep their order.
#pragma once

#include "draw/CanvasHelpers.h"

#include "platform/framework/TypeInfo.h"

#include <cstdint>

enum TLuPerformance : uint8_t {
  kspNoBuffer,      // straight onto the paint context
  kspSharedBuffer,  // into the process-wide SharedBuffer, then copied out
  kspDoubleBuffer,  // into a bitmap made for this one paint, then copied out
};
DECLARE_ENUM_INFO(TLuPerformance);

enum TLuBevelCut : uint8_t { kbvNone, kbvLowered, kbvRaised, kbvSpace, kbvBorder, kbvFlatBorder };
DECLARE_ENUM_INFO(TLuBevelCut);

enum TLuBevelKind : uint8_t { kbkNone, kbkSingle, kbkTile, kbkSoft, kbkBorder, kbkFlat };
DECLARE_ENUM_INFO(TLuBevelKind);

// TLuBevelSide and TLuBevelSides come with the canvas helpers (DrawBevel).
DECLARE_ENUM_INFO(TLuBevelSide);
inline constexpr TLuBevelSides AllBevelSides{kbsLeft, kbsTop, kbsRight, kbsBottom};

// Which embedded toolkit scroll bars a windowed control shows.
enum TLuScrollBars : uint8_t { kssNone, kssHorizontal, kssVertical, kssBoth };
DECLARE_ENUM_INFO(TLuScrollBars);
