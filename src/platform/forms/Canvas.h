// TCanvas: drawing with the framework's font, pen and brush objects on a
// device context (TDC). A canvas does not own its context: the control or
// bitmap that made the canvas sets it (SetHandle) for as long as it is valid.
// Before each operation the canvas selects what it needs (font, pen, brush,
// colours) into the context; text is drawn over the brush colour unless the
// brush is bsClear. Text is 8-bit (GBK). Drawing without a context fails with
// an Exception "Canvas does not allow drawing".
#pragma once

#include "platform/forms/Font.h"
#include "platform/gfx/DC.h"

#include <memory>
#include <string>

class TGraphic;

enum TBrushStyle : int { bsSolid, bsClear };
enum TPenStyle : int { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

class TPen : public TPersistent {
  DECLARE_CLASS(TPen, TPersistent)
public:
  void Assign(const TPersistent* source) override;
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
};

class TBrush : public TPersistent {
  DECLARE_CLASS(TBrush, TPersistent)
public:
  void Assign(const TPersistent* source) override;
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

class TCanvas : public TPersistent {
  DECLARE_CLASS(TCanvas, TPersistent)

public:
  TCanvas();
  explicit TCanvas(TDC* dc);  // a canvas on an existing context
  ~TCanvas() override;

  TDC* Handle() const { return FHandle; }
  void SetHandle(TDC* dc);
  bool HandleAllocated() const { return FHandle != nullptr; }

  TFont& Font() { return *FFont; }
  TPen& Pen() { return *FPen; }
  TBrush& Brush() { return *FBrush; }
  TPoint PenPos() const;

  void FillRect(const TRect& r);  // with the brush
  void FrameRect(const TRect& r);  // with the brush colour
  void Rectangle(const TRect& r);  // pen outline, brush inside
  void Ellipse(const TRect& r);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polygon(const std::vector<TPoint>& points);
  void DrawFocusRect(const TRect& r);
  void TextOut(int x, int y, const std::string& text);
  // Clipped to r, which is filled with the brush unless it is bsClear.
  void TextRect(const TRect& r, int x, int y, const std::string& text);
  TSize TextExtent(const std::string& text);
  int TextWidth(const std::string& text) { return TextExtent(text).cx; }
  int TextHeight(const std::string& text) { return TextExtent(text).cy; }
  void Draw(int x, int y, const TGraphic& graphic);
  void StretchDraw(const TRect& r, const TGraphic& graphic);
  void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);
  void SetPixel(int x, int y, TColor c);
  TColor GetPixel(int x, int y);

  // Raised before and after each drawing operation (owners track changes).
  TNotifyEvent OnChanging;
  TNotifyEvent OnChange;

protected:
  // Asks the owner for a context when none is set (bitmaps make theirs lazily).
  virtual void CreateHandle() {}

private:
  TDC& RequireDC();
  void Prepare(bool font, bool pen, bool brush);
  // Runs one drawing operation between OnChanging and OnChange.
  template <class TOperation>
  void Drawing(bool font, bool pen, bool brush, TOperation&& operation);

  TDC* FHandle = nullptr;
  std::unique_ptr<TFont> FFont;
  std::unique_ptr<TPen> FPen;
  std::unique_ptr<TBrush> FBrush;
};
