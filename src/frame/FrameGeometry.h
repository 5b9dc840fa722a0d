// The frame's geometry when no skin applies, as pure functions of the frame
// size, the border style and icons, the window state and the system metrics:
// client bounds, the classic caption buttons, the hit test by zones, and the
// mapping of the frame's hit codes to the platform's. The skinned frame
// (SkinForm.h) uses the same functions when its skin does not apply.
//
// Corner zones reach 20 pixels along each side (X <= 19 and X > W - 20), so
// that a thin border can still be grabbed by its corner.
#pragma once

#include "frame/FrameTypes.h"

#include "skin/objects/SkinObject.h"

#include "platform/gfx/Geometry.h"

// The system metrics the classic frame is laid out with.
struct TFrameMetrics {
  int FrameWidth = 0;          // F: SM_CXFRAME
  int CaptionHeight = 0;       // Hc: SM_CYCAPTION
  int SmallCaptionHeight = 0;  // Hs: SM_CYSMCAPTION
  int ButtonHeight = 0;        // Bh: SM_CYSIZE

  static TFrameMetrics FromSystem();
};

// Everything the classic geometry depends on.
struct TFrameShape {
  TSize FrameSize;
  TLuBorderStyle BorderStyle = kbsStandard;
  TLuBorderIcons BorderIcons = AllButHelpIcons;
  TLuWindowState WindowState = kwsNormal;
  TFrameMetrics Metrics;
};

// The height of the caption band for a border style (0 for kbsNone).
int CaptionBandHeight(const TFrameShape& shape);
// The client area in window coordinates.
TRect ClassicClientBounds(const TFrameShape& shape);
// One caption button's rectangle; empty when the button is not shown.
TRect ClassicCaptionButtonRect(const TFrameShape& shape, TLuBorderIcon icon);
// The hit code of a point (window coordinates) in the classic frame.
TLuHitTest ClassicHitTest(const TFrameShape& shape, TPoint point);
// The hit code a skin object of this kind stands for.
TLuHitTest HitTestOfKind(TLuKind kind);
// The hit code of a caption button icon, and back.
TLuHitTest HitTestOfIcon(TLuBorderIcon icon);

// What WM_NCHITTEST answers for a hit code: HTCLIENT unless the caption may
// move the window or the edges may size it (never while maximised).
struct THitRules {
  bool Moveable = true;
  bool Sizeable = true;
  TLuWindowState WindowState = kwsNormal;
};
int PlatformHitCode(TLuHitTest hit, const THitRules& rules);
