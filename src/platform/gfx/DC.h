// TDC: a device context drawing into a TSurface.
//
// Coordinates given to drawing calls are logical; device = logical + viewport
// origin, and device (0, 0) lies at Origin() inside the target surface (a child
// window's context starts at its client area inside the top-level surface).
// Drawing never leaves the visible region the context was made with, further
// limited by the clip region the caller selects. SaveDC/RestoreDC stack the
// whole drawing state (origin, clip, pen, brush, font, colours, modes, pen
// position); TDCStateSaver restores on every path out of a scope.
//
// Shapes live in DCShapes.cpp, text output in DCText.cpp, copies in Blit.h.
#pragma once

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Region.h"
#include "platform/gfx/Surface.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TPlatformFont;
using HFONT = std::shared_ptr<const TPlatformFont>;
struct TIconImage;

// Pen styles.
enum : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5, PS_INSIDEFRAME = 6 };
// Brush styles.
enum : int { BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = BS_NULL };
// Background modes.
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
// Mix modes for pen drawing.
enum : int { R2_BLACK = 1, R2_NOT = 6, R2_XORPEN = 7, R2_NOP = 11, R2_COPYPEN = 13, R2_WHITE = 16 };
// Region kinds answered by clip calls.
enum : int { RGN_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };
// Raster operations for BitBlt/StretchBlt/PatBlt.
enum : uint32_t {
  SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6, SRCINVERT = 0x00660046,
  NOTSRCCOPY = 0x00330008, PATCOPY = 0x00F00021, PATINVERT = 0x005A0049, DSTINVERT = 0x00550009,
  BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062,
};

struct TLogPen {
  int Style = PS_SOLID;
  int Width = 1;
  COLORREF Color = RGB(0, 0, 0);
};

struct TLogBrush {
  int Style = BS_SOLID;
  COLORREF Color = RGB(255, 255, 255);
};

struct TTextMetric {
  int Height = 0;  // Ascent + Descent
  int Ascent = 0;
  int Descent = 0;
  int InternalLeading = 0;
  int ExternalLeading = 0;
  int AveCharWidth = 0;
  int MaxCharWidth = 0;
};

// Whether callers may address the target's pixels directly (memory contexts)
// or must go through drawing calls and copies (window contexts).
enum class TPixelAccess { Direct, ThroughCalls };

class TDC {
public:
  // A memory context covering all of `target`.
  explicit TDC(TSurface& target);
  // A context over part of a larger surface: device (0, 0) at `origin` in the
  // surface, drawing limited to `visible` (surface coordinates).
  TDC(TSurface& target, TPoint origin, const TRegion& visible, TPixelAccess access);

  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;

  TSurface& Target() { return *FTarget; }
  const TSurface& Target() const { return *FTarget; }
  // The pixel store when callers may address it, else null.
  TSurface* PixelSurface() { return FAccess == TPixelAccess::Direct ? FTarget : nullptr; }
  // Device (0, 0) in surface coordinates.
  TPoint Origin() const { return FOrigin; }

  // --- state stack
  int SaveDC();                // the new depth, 1 for the first save
  bool RestoreDC(int level);   // level > 0: that depth; level < 0: that many saves back

  // --- coordinates
  TPoint SetViewportOrg(TPoint p);  // returns the previous origin
  TPoint GetViewportOrg() const { return FState.ViewportOrg; }
  TPoint OffsetViewportOrg(int dx, int dy);
  // Logical point to surface coordinates.
  TPoint ToSurface(TPoint logical) const { return logical + FState.ViewportOrg + FOrigin; }
  TRect ToSurface(const TRect& logical) const;

  // --- clipping (rectangles logical, regions in device coordinates)
  int IntersectClipRect(const TRect& r);
  int ExcludeClipRect(const TRect& r);
  int SelectClipRgn(const TRegion* rgn);  // null: no clip beyond the visible region
  int ExtSelectClipRgn(const TRegion* rgn, TRegionOp op);
  int GetClipBox(TRect& logical) const;
  bool PtVisible(TPoint logical) const;
  bool RectVisible(const TRect& logical) const;
  // Where drawing may land, in surface coordinates.
  const TRegion& DrawableRegion() const { return FState.Drawable; }

  // --- drawing objects and modes
  TLogPen SelectPen(const TLogPen& pen);
  const TLogPen& Pen() const { return FState.Pen; }
  TLogBrush SelectBrush(const TLogBrush& brush);
  const TLogBrush& Brush() const { return FState.Brush; }
  HFONT SelectFont(HFONT font);  // null selects the default font
  const HFONT& Font() const { return FState.Font; }
  COLORREF SetTextColor(COLORREF c);
  COLORREF GetTextColor() const { return FState.TextColor; }
  COLORREF SetBkColor(COLORREF c);
  COLORREF GetBkColor() const { return FState.BkColor; }
  int SetBkMode(int mode);
  int GetBkMode() const { return FState.BkMode; }
  int SetROP2(int mode);
  int GetROP2() const { return FState.Rop2; }

  // --- shapes (DCShapes.cpp); outlines with the pen, interiors with the brush
  TPoint MoveTo(int x, int y);  // returns the previous position
  TPoint GetCurrentPosition() const { return FState.PenPos; }
  void LineTo(int x, int y);    // excludes the end point, moves the pen there
  void Polyline(const std::vector<TPoint>& pts);
  void Polygon(const std::vector<TPoint>& pts);  // filled with the brush (alternate fill)
  void Rectangle(int left, int top, int right, int bottom);
  void RoundRect(int left, int top, int right, int bottom, int ellipseW, int ellipseH);
  void Ellipse(int left, int top, int right, int bottom);
  void FillRect(const TRect& r, COLORREF color);  // system colours resolved
  void FillRect(const TRect& r, const TLogBrush& brush);
  void FrameRect(const TRect& r, COLORREF color);
  void InvertRect(const TRect& r);
  void DrawFocusRect(const TRect& r);  // dotted XOR frame, drawing it twice restores
  bool PatBlt(int x, int y, int w, int h, uint32_t rop);  // pattern is the brush
  COLORREF SetPixel(int x, int y, COLORREF c);
  COLORREF GetPixel(int x, int y) const;  // CLR_INVALID outside the drawable region
  void DrawIcon(int x, int y, const TIconImage& icon);  // hot spot ignored, alpha composed
  void DrawIconEx(int x, int y, const TIconImage& icon, int w, int h);

  // --- text (DCText.cpp); wide text is UTF-16, 8-bit text is GBK
  void TextOut(int x, int y, std::u16string_view text);
  void TextOutA(int x, int y, std::string_view gbk);
  // Lays out and draws `text` in r with DT_ flags (TextFormat.h); returns the
  // text height. With DT_CALCRECT nothing is drawn and r receives the extent.
  int DrawText(std::u16string_view text, TRect& r, unsigned format);
  int DrawTextA(std::string_view gbk, TRect& r, unsigned format);
  TSize GetTextExtent(std::u16string_view text);
  TSize GetTextExtentA(std::string_view gbk);
  TTextMetric GetTextMetrics();

private:
  struct TState {
    TPoint ViewportOrg;
    bool HasClip = false;
    TRegion Clip;      // device coordinates, valid when HasClip
    TRegion Drawable;  // surface coordinates: visible ∩ clip
    TLogPen Pen;
    TLogBrush Brush;
    HFONT Font;
    COLORREF TextColor = RGB(0, 0, 0);
    COLORREF BkColor = RGB(255, 255, 255);
    int BkMode = OPAQUE;
    int Rop2 = R2_COPYPEN;
    TPoint PenPos;
  };

  void UpdateDrawable();
  int ClipKind() const;

  TSurface* FTarget;
  TPoint FOrigin;
  TRegion FVisible;  // surface coordinates
  TPixelAccess FAccess;
  TState FState;
  std::vector<TState> FSaved;
};

// Saves the state on construction and restores it on destruction.
class TDCStateSaver {
public:
  explicit TDCStateSaver(TDC& dc) : FDC(dc), FLevel(dc.SaveDC()) {}
  ~TDCStateSaver() { FDC.RestoreDC(FLevel); }
  TDCStateSaver(const TDCStateSaver&) = delete;
  TDCStateSaver& operator=(const TDCStateSaver&) = delete;

private:
  TDC& FDC;
  int FLevel;
};
