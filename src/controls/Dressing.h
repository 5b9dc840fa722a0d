// What the dressed platform controls (the memo and the scroll box) share:
// the toolkit border painted over the window's non-client frame, the
// classic look of that border, and the skinned one.
#pragma once

#include "skin/objects/SkinObject.h"

#include "platform/forms/WinControl.h"

#include <functional>

// The border ring in `rect`, window coordinates; the inner edge lies one
// pixel in. The 25 x 25 corner where two native bars meet is filled first.
void PaintClassicDressBorder(TDC& dc, const TRect& rect);

// The skin's "Frame" (else the whole object) over `rect`, in the disabled
// state when the control is.
void PaintSkinnedDressBorder(TDC& dc, TLuSkinObject& copy, const TRect& rect, bool enabled);

// Paints the border on the window's whole-window context with the client
// area clipped away: `rect` is the window at (0, 0), 2 pixels larger on
// every side for a window without a frame of its own (so that the 2-pixel
// ring falls outside it).
void PaintDressNonClient(TWinControl& control, bool frameless,
                         const std::function<void(TDC& dc, const TRect& rect)>& paintBorder);

// Repaints the window's frame (the border) as well as its client area.
void RedrawDressed(TWinControl& control);

// The rectangle the background is erased in: `window` 2 pixels larger on
// every side, so a border that is not there leaves no gap.
inline TRect DressEraseRect(TSize window) { return TRect{0, 0, window.cx, window.cy}.Inflate(2, 2); }

// Where the client area starts within the window.
TPoint ClientOrigin(HWND window);
