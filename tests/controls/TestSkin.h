// A small skin made in code for the skinned-control tests: one bitmap of
// solid-colour cells and the objects "Button" (a "Face" with a picture per
// state and a "Text" with a font colour per state) and "Label" (a colour, a
// font colour and a hot font colour).
#pragma once

#include "skin/manager/Vestrel.h"

#include "platform/gfx/Color.h"

#include <memory>
#include <span>
#include <string>

class TLuBitmapLink;

// Face colours by button state.
inline constexpr COLORREF FaceNormal = RGB(200, 220, 255);
inline constexpr COLORREF FaceHot = RGB(255, 230, 150);
inline constexpr COLORREF FacePressed = RGB(120, 160, 220);
inline constexpr COLORREF FaceFocused = RGB(180, 240, 180);
inline constexpr COLORREF FaceDisabled = RGB(210, 210, 210);
// Caption colours by button state.
inline constexpr COLORREF TextNormal = RGB(0, 0, 96);
inline constexpr COLORREF TextHot = RGB(200, 0, 0);
inline constexpr COLORREF TextPressed = RGB(255, 255, 255);
inline constexpr COLORREF TextFocused = RGB(0, 0, 160);
inline constexpr COLORREF TextDisabled = RGB(128, 128, 128);
// The label object's colours.
inline constexpr COLORREF LabelBack = RGB(250, 240, 200);
inline constexpr COLORREF LabelText = RGB(0, 0, 128);
inline constexpr COLORREF LabelHotText = RGB(220, 0, 0);

// The test skins draw from bitmaps of solid-colour cells in a row, so they
// need no picture files. Adds the bitmap `name` to `source`, one cell per
// colour, left to right.
void AddCellBitmap(TLuSkinSource& source, const std::string& name, std::span<const COLORREF> colors);
// Points `link` at cell `cell` of the bitmap `name`.
void LinkCell(TLuBitmapLink& link, const std::string& name, int cell);

// Fills `source` with the test skin (replacing what it holds).
void FillTestSkin(TLuSkinSource& source);
// A manager owned by `owner` holding the test skin.
TLuVestrel* MakeSkinnedManager(TComponent* owner);
