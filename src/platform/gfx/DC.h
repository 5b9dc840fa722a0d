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
// Alpha: everything drawn through a context (shapes, fills, pixels, icons,
// text) leaves alpha 255 in the pixels it touches, the mix and raster modes
// working on the colour bytes only; copies (Blit.h) move the source's whole
// 32-bit value with SRCCOPY. XOR drawing drawn twice therefore restores the
// colour, and restores the alpha too on an opaque target.
//
// System colours ($800000nn) are resolved when drawing. Lines, fills and
// shapes live in DCShapes.cpp and DCFills.cpp, icons in DCIcons.cpp, text
// output in DCText.cpp, copies in Blit.h.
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
// Mix modes for pen and brush drawing of shapes.
enum : int {
  R2_BLACK = 1, R2_NOTMERGEPEN = 2, R2_MASKNOTPEN = 3, R2_NOTCOPYPEN = 4, R2_MASKPENNOT = 5, R2_NOT = 6,
  R2_XORPEN = 7, R2_NOTMASKPEN = 8, R2_MASKPEN = 9, R2_NOTXORPEN = 10, R2_NOP = 11, R2_MERGENOTPEN = 12,
  R2_COPYPEN = 13, R2_MERGEPENNOT = 14, R2_MERGEPEN = 15, R2_WHITE = 16,
};
// Region kinds answered by clip calls.
enum : int { RGN_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };
// Raster operations for BitBlt/StretchBlt/PatBlt; any code works, its bits
// 16..23 being the truth table over pattern, source and destination.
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

  // --- clipping (rectangles logical, regions in device coordinates). The
  // clip calls answer the kind of the resulting drawable region; without a
  // clip, combining starts from the whole visible region.
  int IntersectClipRect(const TRect& r);
  int ExcludeClipRect(const TRect& r);
  int SelectClipRgn(const TRegion* rgn);  // null: no clip beyond the visible region
  int ExtSelectClipRgn(const TRegion* rgn, TRegionOp op);  // null only with Copy, else RGN_ERROR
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
  int SetBkMode(int mode);  // TRANSPARENT or OPAQUE, else std::invalid_argument
  int GetBkMode() const { return FState.BkMode; }
  int SetROP2(int mode);  // R2_BLACK .. R2_WHITE, else std::invalid_argument
  int GetROP2() const { return FState.Rop2; }

  // --- shapes (DCShapes.cpp); outlines with the pen, interiors with the
  // brush, both under the mix mode. A pen of width w > 1 is a w x w square
  // walked along the line; dash styles apply to one-pixel lines, polylines,
  // polygon and rectangle outlines (gaps in the background colour when the
  // background mode is OPAQUE) and draw solid elsewhere. A closed shape
  // covers its box without the right and bottom edges; a PS_INSIDEFRAME
  // outline stays inside the box, other outlines are centred on its edge.
  TPoint MoveTo(int x, int y);  // returns the previous position
  TPoint GetCurrentPosition() const { return FState.PenPos; }
  void LineTo(int x, int y);    // excludes the end point, moves the pen there
  void Polyline(const std::vector<TPoint>& pts);
  void Polygon(const std::vector<TPoint>& pts);  // filled with the brush (alternate fill)
  void Rectangle(int left, int top, int right, int bottom);
  void RoundRect(int left, int top, int right, int bottom, int ellipseW, int ellipseH);
  void Ellipse(int left, int top, int right, int bottom);

  // --- fills and pixels (DCFills.cpp); these ignore the mix mode
  void FillRect(const TRect& r, COLORREF color);  // system colours resolved
  void FillRect(const TRect& r, const TLogBrush& brush);
  void FrameRect(const TRect& r, COLORREF color);  // one pixel inside r
  void InvertRect(const TRect& r);
  // Inverts every other pixel of r's one-pixel frame (those whose device x + y
  // is even); drawing it twice restores.
  void DrawFocusRect(const TRect& r);
  // Pattern is the brush (a hollow brush draws nothing); false for a code
  // that needs a source.
  bool PatBlt(int x, int y, int w, int h, uint32_t rop);
  COLORREF SetPixel(int x, int y, COLORREF c);  // the colour set, CLR_INVALID outside the drawable region
  COLORREF GetPixel(int x, int y) const;        // CLR_INVALID outside the drawable region

  // --- icons (DCIcons.cpp): hot spot ignored, pixels laid over by their alpha
  void DrawIcon(int x, int y, const TIconImage& icon);
  void DrawIconEx(int x, int y, const TIconImage& icon, int w, int h);  // w or h 0: the icon's own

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

  struct TStroke {
    TRegion Dashes;  // surface coordinates
    TRegion Gaps;    // surface coordinates, empty for solid pens
  };

  void UpdateDrawable();
  int ClipKind() const;
  // The current clip in device coordinates (the visible region without one).
  TRegion DeviceClip() const;
  TPoint SurfaceOffset() const { return FState.ViewportOrg + FOrigin; }
  // The drawable region's bounds in logical coordinates, grown by `margin`.
  TRect LogicalLimit(int margin) const;
  // Paints `area` (surface coordinates) within the drawable region.
  void MixArea(const TRegion& area, COLORREF color, int rop2);
  void FillArea(const TRegion& area, COLORREF color);
  TStroke Stroke(const std::vector<TPoint>& pts, bool closed) const;
  void PaintStroke(const TStroke& stroke);
  void PaintInterior(const TRegion& area);
  void DrawRoundedBox(const TRect& box, int cornerW, int cornerH);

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
