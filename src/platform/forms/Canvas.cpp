/*
 * Carries out each canvas operation through Drawing, which raises OnChanging, selects what the
 * operation needs through Prepare, runs it on the context and then raises OnChange. RequireDC
 * supplies the context. When none is set it first asks CreateHandle, and it throws when there is
 * still none. Pen and brush Assign copy their fields only from an object of their own class.
 */
#include "platform/forms/Canvas.h"

#include "platform/forms/Graphic.h"
#include "platform/framework/Published.h"
#include "platform/gfx/Blit.h"

DEFINE_CLASS(TPen)
DEFINE_CLASS(TBrush)
DEFINE_CLASS(TCanvas)

void TPen::Assign(const TPersistent* source) {
  auto pen = dynamic_cast<const TPen*>(source);
  // A source of any other class falls through to the inherited Assign, and none of the fields are
  // touched.
  if (!pen) return inherited::Assign(source);
  Color = pen->Color;
  Width = pen->Width;
  Style = pen->Style;
}

void TBrush::Assign(const TPersistent* source) {
  auto brush = dynamic_cast<const TBrush*>(source);
  if (!brush) return inherited::Assign(source);
  Color = brush->Color;
  Style = brush->Style;
}

TCanvas::TCanvas()
    : FFont(std::make_unique<TFont>()), FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()) {}

TCanvas::TCanvas(TDC* dc) : TCanvas() { FHandle = dc; }

TCanvas::~TCanvas() = default;

void TCanvas::SetHandle(TDC* dc) { FHandle = dc; }

TDC& TCanvas::RequireDC() {
  if (!FHandle) CreateHandle();
  // CreateHandle is the hook for subclasses that make their context lazily. The base hook does
  // nothing, so a canvas that never got SetHandle throws here on its first drawing call.
  if (!FHandle) throw Exception("Canvas does not allow drawing");
  return *FHandle;
}

void TCanvas::Prepare(bool font, bool pen, bool brush) {
  TDC& dc = RequireDC();
  if (font) {
    dc.SelectFont(FFont->Handle());
    dc.SetTextColor(COLORREF(FFont->GetColor()));
  }
  if (pen) dc.SelectPen(TLogPen{int(FPen->Style), FPen->Width, COLORREF(FPen->Color)});
  if (brush) {
    // With bsClear a null brush is selected and the background mode is transparent, so filled
    // shapes keep their interior and text leaves the pixels behind its glyphs. Otherwise text
    // cells are painted with the brush colour.
    bool clear = FBrush->Style == bsClear;
    dc.SelectBrush(TLogBrush{clear ? BS_NULL : BS_SOLID, COLORREF(FBrush->Color)});
    dc.SetBkColor(COLORREF(FBrush->Color));
    dc.SetBkMode(clear ? TRANSPARENT : OPAQUE);
  }
}

template <class TOperation>
void TCanvas::Drawing(bool font, bool pen, bool brush, TOperation&& operation) {
  OnChanging(this);
  Prepare(font, pen, brush);
  // Prepare has gone through RequireDC, so FHandle is set here. OnChange is skipped when Prepare
  // or the operation throws, and only OnChanging has been raised then.
  operation(*FHandle);
  OnChange(this);
}

// Does not create a context. Without one, the position reads as the origin.
TPoint TCanvas::PenPos() const { return FHandle ? FHandle->GetCurrentPosition() : TPoint{}; }

void TCanvas::FillRect(const TRect& r) {
  Drawing(false, false, true, [&](TDC& dc) { dc.FillRect(r, dc.Brush()); });
}

void TCanvas::FrameRect(const TRect& r) {
  Drawing(false, false, true, [&](TDC& dc) { dc.FrameRect(r, COLORREF(FBrush->Color)); });
}

void TCanvas::Rectangle(const TRect& r) {
  Drawing(false, true, true, [&](TDC& dc) { dc.Rectangle(r.Left, r.Top, r.Right, r.Bottom); });
}

void TCanvas::Ellipse(const TRect& r) {
  Drawing(false, true, true, [&](TDC& dc) { dc.Ellipse(r.Left, r.Top, r.Right, r.Bottom); });
}

void TCanvas::MoveTo(int x, int y) { RequireDC().MoveTo(x, y); }

void TCanvas::LineTo(int x, int y) {
  Drawing(false, true, false, [&](TDC& dc) { dc.LineTo(x, y); });
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  Drawing(false, true, true, [&](TDC& dc) { dc.Polygon(points); });
}

void TCanvas::DrawFocusRect(const TRect& r) {
  Drawing(false, false, false, [&](TDC& dc) { dc.DrawFocusRect(r); });
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  Drawing(true, false, true, [&](TDC& dc) { dc.TextOutA(x, y, text); });
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  Drawing(true, false, true, [&](TDC& dc) {
    TDCStateSaver saver(dc);
    // Clips, fills r with the brush, then switches to transparent mode. The glyphs then sit on the
    // freshly filled rectangle instead of drawing a second background box that could spill outside
    // r.
    dc.IntersectClipRect(r);
    dc.FillRect(r, dc.Brush());
    dc.SetBkMode(TRANSPARENT);
    dc.TextOutA(x, y, text);
  });
}

TSize TCanvas::TextExtent(const std::string& text) {
  // Measuring needs only the font. No OnChanging or OnChange is raised because nothing is drawn.
  Prepare(true, false, false);
  return FHandle->GetTextExtentA(text);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
  TRect where = TRect::FromSize(x, y, graphic.Width(), graphic.Height());
  // The graphic draws itself through this canvas at its natural size, so the context argument is
  // unused.
  Drawing(false, false, false, [&](TDC&) { graphic.Draw(*this, where); });
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic& graphic) {
  Drawing(false, false, false, [&](TDC&) { graphic.Draw(*this, r); });
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
  // The source context is fetched first. A source without one therefore throws before this canvas
  // raises OnChanging.
  TDC& from = source.RequireDC();
  Drawing(false, false, false, [&](TDC& dc) {
    // Different sizes are scaled. For example, a 10x10 source into a 20x20 destination doubles
    // each pixel in both directions.
    StretchBlt(dc, dest.Left, dest.Top, dest.Width(), dest.Height(), from, sourceRect.Left, sourceRect.Top,
               sourceRect.Width(), sourceRect.Height(), SRCCOPY);
  });
}

void TCanvas::SetPixel(int x, int y, TColor c) {
  Drawing(false, false, false, [&](TDC& dc) { dc.SetPixel(x, y, COLORREF(c)); });
}

// Reading a pixel raises no change events, but it can still create the context or throw without
// one.
TColor TCanvas::GetPixel(int x, int y) { return TColor(RequireDC().GetPixel(x, y)); }
