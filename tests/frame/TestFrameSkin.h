// A small frame skin made in code for the frame tests: one sheet of solid
// cells, and the object "Form": a 4-pixel border (edges and corners by kind),
// a 24-pixel caption, a title, close and roll-up/roll-down buttons with a
// picture per look, and a client object. "Bare" is the same frame without a
// client object, 180 x 90, and masked: the window is shaped as the ring of
// its parts, with a hole where the client object would be. "Linked" is
// "Form" with a link object along the bottom of its client object that
// places the form's control named LinkedControlName.
#pragma once

#include "skin/manager/Vestrel.h"

#include "platform/gfx/Color.h"

// Looks of the frame.
inline constexpr COLORREF CaptionActive = RGB(0, 64, 160);
inline constexpr COLORREF CaptionInactive = RGB(128, 128, 160);
inline constexpr COLORREF BorderColor = RGB(40, 40, 40);
inline constexpr COLORREF ClientColor = RGB(250, 240, 200);
inline constexpr COLORREF ButtonInactive = RGB(150, 150, 150);
inline constexpr COLORREF CloseActive = RGB(200, 0, 0);
inline constexpr COLORREF CloseHot = RGB(255, 120, 0);
inline constexpr COLORREF ClosePressed = RGB(100, 0, 0);
inline constexpr COLORREF RollActive = RGB(0, 160, 0);
inline constexpr COLORREF RollHot = RGB(120, 255, 120);
inline constexpr COLORREF RollPressed = RGB(0, 80, 0);
inline constexpr COLORREF TitleActive = RGB(255, 255, 255);
inline constexpr COLORREF TitleInactive = RGB(220, 220, 220);

inline constexpr int FrameBorder = 4;
inline constexpr int FrameCaption = 24;
inline constexpr int FrameButton = 18;
inline constexpr int BareWidth = 180, BareHeight = 90;
inline constexpr const char* LinkedControlName = "Strip1";
inline constexpr int LinkedHeight = 30;

void FillFrameSkin(TLuSkinSource& source);
TLuVestrel* MakeFrameSkinManager(TComponent* owner);
