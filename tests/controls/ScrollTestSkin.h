// The scroll-bar, memo and scroll-box objects of the skinned-control tests,
// made in code from solid-colour cells: "ScrollBar" (frames, buttons and
// sliders with a colour per state), "Edit" and "ScrollBox" (a background
// colour and a "Frame" with a normal and a disabled colour).
#pragma once

#include "skin/manager/Vestrel.h"

#include "platform/gfx/Color.h"

// "ScrollBar": the frames' colour and thickness, the buttons' length.
inline constexpr COLORREF BarFrame = RGB(230, 230, 250);
inline constexpr int BarThickness = 15;
inline constexpr int BarButtonLength = 13;
// Button colours by state.
inline constexpr COLORREF ArrowNormal = RGB(100, 100, 200);
inline constexpr COLORREF ArrowHot = RGB(150, 150, 250);
inline constexpr COLORREF ArrowPressed = RGB(50, 50, 120);
inline constexpr COLORREF ArrowDisabled = RGB(180, 180, 180);
// Slider colours by state.
inline constexpr COLORREF SliderNormal = RGB(60, 160, 60);
inline constexpr COLORREF SliderHot = RGB(90, 200, 90);
inline constexpr COLORREF SliderPressed = RGB(30, 100, 30);
// "Edit" and "ScrollBox".
inline constexpr COLORREF EditBack = RGB(255, 250, 235);
inline constexpr COLORREF EditFrame = RGB(200, 80, 80);
inline constexpr COLORREF BoxBack = RGB(235, 245, 255);
inline constexpr COLORREF BoxFrame = RGB(80, 80, 200);
inline constexpr COLORREF FrameDisabled = RGB(150, 150, 150);

// Adds the objects (and their bitmap) to `source`.
void AddScrollTestSkin(TLuSkinSource& source);
// A manager owned by `owner` holding the button and label test skin and these objects.
TLuVestrel* MakeScrollSkinManager(TComponent* owner);
