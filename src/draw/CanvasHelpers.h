// Free drawing helpers over a canvas (a TDC): wide-text output, measuring and
// fitting with an ellipsis, one-pixel lines, edges, bevels and frames, solid,
// gradient and halftone fills, polygons, icons, and rectangle arithmetic. They
// fix the pixels of everything not painted from skin bitmaps (plain looks,
// focus frames, captions).
//
// Each helper selects the pen and brush it needs and leaves them selected;
// callers set their own again before drawing. Colours are framework colours
// ($00BBGGRR, or $800000nn for system colours, resolved when drawing). Lines are one pixel wide, solid, and exclude their
// end point. Rectangles exclude their right and bottom edges.
#pragma once

#include "platform/framework/Set.h"
#include "platform/framework/Colors.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/Geometry.h"

#include <span>
#include <string>
#include <string_view>

struct TIconImage;

// The sides DrawBevel draws.
enum TLuBevelSide { kbsLeft, kbsTop, kbsRight, kbsBottom };
using TLuBevelSides = TSet<TLuBevelSide>;

// --- text
// Text in the canvas font and text colour with DT_ flags; the background stays.
void DrawText(TDC& canvas, std::u16string_view text, const TRect& rect, unsigned format);
// The measured width with the flags plus DT_CALCRECT, from an empty rectangle.
int TextWidth(TDC& canvas, std::u16string_view text, unsigned format);
// The measured height with DT_CALCRECT alone (every line counts).
int TextHeight(TDC& canvas, std::u16string_view text);
// The text whole when it fits in `width`, else as many leading characters as
// fit together with "..." after them ("..." alone when none fit).
std::u16string FormatStr(TDC& canvas, std::u16string_view text, int width);

// --- lines, frames and fills
void MoveTo(TDC& canvas, int x, int y);
void LineTo(TDC& canvas, int x, int y, TColor color);
// The left and top edges in topLeft, the right and bottom edges in bottomRight;
// topLeft stops one pixel above the bottom-left corner and left of the top-right one.
// (The rectangle is taken by value so that this, not the window system's
// DrawEdge(TDC&, TRect&, UINT, UINT), is chosen for any rectangle.)
void DrawEdge(TDC& canvas, TRect rect, TColor topLeft, TColor bottomRight);
void DrawRect(TDC& canvas, const TRect& rect, TColor color);
void DrawFocusRect(TDC& canvas, const TRect& rect, TColor color);
// `width` rings of the chosen sides (left and top in topLeft, bottom then right
// in bottomRight), each moving those sides of `rect` one pixel inward.
void DrawBevel(TDC& canvas, TRect& rect, TLuBevelSides sides, int width, TColor topLeft, TColor bottomRight);
void FillRect(TDC& canvas, const TRect& rect, TColor color);
void DrawRoundRect(TDC& canvas, const TRect& rect, int cornerSize, TColor color);
void FillRoundRect(TDC& canvas, const TRect& rect, int cornerSize, TColor color);
// From `start` at the left (top when vertical) to `end`, in min(extent, 255)
// solid bands whose colours are the rounded straight interpolation.
void FillGradientRect(TDC& canvas, const TRect& rect, TColor start, bool vertical, TColor end);
// A checkerboard of color2 (where x + y is even, counted from the canvas
// origin) and color1. Negative left and top edges are raised to 0 first.
void FillHalftoneRect(TDC& canvas, TRect rect, TColor color1, TColor color2);
// The polygon through `points`, filled and outlined in the colour.
void FillPolygon(TDC& canvas, std::span<const TPoint> points, TColor color);
// The polygon's interior in FillHalftoneRect's pattern, without an outline.
void FillHalftonePolygon(TDC& canvas, std::span<const TPoint> points, TColor color1, TColor color2);
// The icon at its natural size with its 16x16 box centred in `rect`; nothing for no icon.
void DrawIcon(TDC& canvas, const TRect& rect, const TIconImage* icon);

// --- rectangle arithmetic
int RectWidth(const TRect& rect);
int RectHeight(const TRect& rect);
// `rect` moved (size kept) so that it is centred in `bounds`; halves truncate toward zero.
TRect RectCenter(const TRect& rect, const TRect& bounds);
// Centred horizontally, top at bounds.Top.
TRect RectHCenter(const TRect& rect, const TRect& bounds);
// Centred vertically, left at bounds.Left.
TRect RectVCenter(const TRect& rect, const TRect& bounds);
// Grown by `delta` on every side.
TRect RectOffset(const TRect& rect, int delta);
// Width or height below 1.
bool IsRectEmpty(const TRect& rect);
bool CompareRect(const TRect& a, const TRect& b);
// Inside the polygon through `points` under the non-zero winding rule.
bool PointInPolygon(TPoint point, std::span<const TPoint> points);
