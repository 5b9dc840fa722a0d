// The pictures of the default skin "elegant99", drawn pixel by pixel so every
// edge is crisp (no smoothing against the see-through key, which would leave
// a coloured fringe). Each sheet is one skin bitmap; the rectangles below say
// where each look sits on its sheet. See-through pixels are drawn magenta
// (255, 0, 255) and turned into the toolkit's key when the sheet is done.
//
// Colours are calm: cool greys for faces and tracks, one slate-blue accent
// for the frame, hover and selection. Hue shifts turn only the accent, so the
// skin stays quiet at every hue.
#pragma once

#include "draw/LuBitmap.h"

#include <memory>

namespace elegant99 {

// Geometry of the frame that the objects and pictures share.
inline constexpr int Border = 3;
inline constexpr int CaptionHeight = 24;
inline constexpr int CaptionButtonWidth = 20;
inline constexpr int CaptionGlyphWidth = 18, CaptionGlyphHeight = 16;
inline constexpr int ScrollBarSize = 17;

// Plain colours the objects use, as 0xRRGGBB.
inline constexpr uint32_t FormColor = 0xF2F4F7;
inline constexpr uint32_t EditColor = 0xFFFFFF;
inline constexpr uint32_t BoxColor = 0xEEEEFF;  // the reading rows' own colour
inline constexpr uint32_t TextColor = 0x1F2D3A;
inline constexpr uint32_t DisabledTextColor = 0x98A2AC;
inline constexpr uint32_t AccentColor = 0x3A6794;
inline constexpr uint32_t HoverColor = 0xDDE6EF;
inline constexpr uint32_t TitleInactiveColor = 0xF4F6F8;

// Looks, in the order their cells sit on a sheet.
enum TCaptionLook { clkInactive, clkActive, clkHot, clkPressed, CaptionLookCount };
enum TCaptionGlyph { cgClose, cgMinimize, cgRollUp, cgRollDown, cgTray, CaptionGlyphCount };
enum TFaceLook { flNormal, flHot, flPressed, flFocused, flDisabled, FaceLookCount };
enum TArrow { arUp, arDown, arLeft, arRight, ArrowCount };

// Sheet "frame": the window ring, 9 x 9 per look (inactive, active).
inline constexpr int RingSize = 9;
// Sheet "caption": the caption strip, 8 wide per look (inactive, active).
inline constexpr int CaptionStripWidth = 8;
// Sheet "buttons": a button face per look, FaceWidth x FaceHeight.
inline constexpr int FaceWidth = 12, FaceHeight = 24, FaceMargin = 3;
// Sheet "fields": edit ring (normal, disabled), then the box ring (normal, disabled), 6 x 6 each.
inline constexpr int FieldRingSize = 6;
// Sheet "scrollbar": row 0 the tracks (vertical 17 x 8, horizontal 8 x 17);
// then per arrow a row of four looks (normal, hot, pressed, disabled);
// then the sliders (vertical 17 x 12, horizontal 12 x 17) in three looks.
inline constexpr int TrackLength = 8, SliderLength = 12, SliderMargin = 4;
// Sheet "menu": the popup frame (8 x 8), then the separator strip (16 x 26).
inline constexpr int MenuFrameSize = 8, MenuFrameMargin = 3;
inline constexpr int SeparatorWidth = 16, MenuItemHeight = 26;

std::unique_ptr<TLuBitmap> DrawFrameSheet();
std::unique_ptr<TLuBitmap> DrawCaptionSheet();
// Cells CaptionGlyphWidth x CaptionGlyphHeight: row = glyph, column = look.
std::unique_ptr<TLuBitmap> DrawCaptionButtonSheet();
std::unique_ptr<TLuBitmap> DrawButtonSheet();
std::unique_ptr<TLuBitmap> DrawFieldSheet();
std::unique_ptr<TLuBitmap> DrawScrollBarSheet();
std::unique_ptr<TLuBitmap> DrawMenuSheet();

// Where the scroll bar sheet keeps its pieces.
TRect VerticalTrackRect();
TRect HorizontalTrackRect();
TRect ArrowRect(TArrow arrow, int look);  // look 0..3: normal, hot, pressed, disabled
TRect SliderRect(bool vertical, int look);  // look 0..2: normal, hot, pressed

}  // namespace elegant99
