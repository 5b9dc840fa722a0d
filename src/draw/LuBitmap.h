// TLuBitmap: the toolkit's 32-bit top-down bitmap. Pixels are KColor values
// ($AARRGGBB) in a row-major store with no padding; a device context bound to
// the same store (DC()) lets platform text and shapes paint into it, and it
// exists exactly while the bitmap is not empty.
//
// Every Draw and DrawTile form uses one pixel mapping (ScaledCopy.h). Canvas
// forms take the target's TDC: with direct pixel access they write the target
// surface's memory (the context's clip region is not honoured there); without
// it they go through the platform's scaled and keyed copies. Onto a canvas a
// transparent draw leaves out key-colour pixels; onto another TLuBitmap the
// source's AlphaBlend decides between a plain copy and BlendPixel.
//
// The stream record: name length (u32), name bytes, Width (i32), Height (i32),
// then Width*Height pixels as bytes blue, green, red, alpha; little-endian.
// Reads take what the stream holds: a short record leaves the rest untouched.
#pragma once

#include "draw/KColor.h"

#include "platform/gfx/DC.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Region.h"
#include "platform/gfx/Surface.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

class TStream;
class TLuBitmapLink;
class TGraphic;
class TBitmap;
class TPicture;

class TLuBitmap {
public:
  TLuBitmap();
  ~TLuBitmap();
  // The context points at this object's store, so the bitmap stays put.
  TLuBitmap(const TLuBitmap&) = delete;
  TLuBitmap& operator=(const TLuBitmap&) = delete;

  int Width() const { return FStore.Width(); }
  int Height() const { return FStore.Height(); }
  bool Empty() const { return FStore.IsEmpty(); }
  TRect Bounds() const { return FStore.Bounds(); }

  const std::string& Name() const { return FName; }
  void SetName(const std::string& name) { FName = name; }
  // Drawing onto another TLuBitmap and FillRect blend by alpha when set.
  bool AlphaBlend() const { return FAlphaBlend; }
  void SetAlphaBlend(bool alphaBlend) { FAlphaBlend = alphaBlend; }

  // The context drawing into the pixels; null while the bitmap is empty.
  TDC* DC() const { return FDC.get(); }
  const TSurface& Store() const { return FStore; }

  // --- storage and pixels
  // Sizes are taken by absolute value; a zero size or the current size keeps
  // the store. A new store is zero-filled. Throws ELuBitmapError (the bitmap is
  // then empty) when the store cannot be made.
  void SetSize(int width, int height);
  void SetWidth(int width) { SetSize(width, Height()); }
  void SetHeight(int height) { SetSize(Width(), height); }
  void Clear(TKColor color);
  // ckNone outside the bitmap.
  TKColor GetPixel(int x, int y) const;
  // Ignored outside the bitmap.
  void SetPixel(int x, int y, TKColor color);
  // Every pixel, row after row (empty while the bitmap is).
  std::span<TKColor> Pixels() { return {FStore.Pixels(), size_t(Width()) * size_t(Height())}; }
  // Unchecked address of pixel (x, y), for callers walking rows.
  TKColor* GetPixelPtr(int x, int y) { return FStore.Row(y) + x; }
  const TKColor* GetPixelPtr(int x, int y) const { return FStore.Row(y) + x; }
  void SetAlpha(uint8_t alpha);
  void SetAlpha(uint8_t alpha, const TRect& rect);
  void FillRect(const TRect& rect, TKColor color);
  // Pixels within 5 of the key in each colour byte become ckTransparent.
  void PerformTransparent(TKColor key);
  // ChangeHue / ChangeBrightness on every pixel whose alpha is not 0.
  void ChangeBitmapHue(int delta);
  void ChangeBitmapBrightness(int delta);

  // --- streams and files
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;
  void LoadFromFile(const std::filesystem::path& path);
  void SaveToFile(const std::filesystem::path& path) const;

  // --- platform bitmaps
  // Takes the size and pixels of a platform bitmap, then makes every pixel opaque.
  void Assign(const TSurface& source);
  // Gives a platform bitmap this bitmap's size and pixels.
  void AssignTo(TSurface& target) const;
  // From the framework's graphics (LuBitmapGraphics.cpp): a bitmap's pixels are
  // copied, any other graphic is drawn into this bitmap at its own size; then
  // every pixel is made opaque. A picture passes on the graphic it holds; an
  // empty one changes the size of nothing, as SetSize with a zero size does.
  void Assign(const TGraphic& source);
  void Assign(const TPicture& source);
  // Sizes the target like this bitmap and draws this bitmap into its canvas at
  // (0, 0) as a plain copy; a picture receives a bitmap.
  void AssignTo(TBitmap& target) const;
  void AssignTo(TPicture& target) const;

  // --- drawing onto a canvas
  void Draw(TDC& canvas, int x, int y, bool transparent) const;
  void Draw(TDC& canvas, int x, int y, const TRect& source, bool transparent) const;
  void Draw(TDC& canvas, const TRect& dest, const TRect& source, bool transparent) const;
  void DrawTile(TDC& canvas, const TRect& dest, const TRect& source, bool transparent) const;

  // --- drawing onto another bitmap
  void Draw(TLuBitmap& target, int x, int y) const;
  void Draw(TLuBitmap& target, int x, int y, const TRect& source) const;
  void Draw(TLuBitmap& target, const TRect& dest, const TRect& source) const;
  void DrawTile(TLuBitmap& target, const TRect& dest, const TRect& source) const;

  // Puts `sourceRect` of `source` under this bitmap's pixels at (x, y): this
  // bitmap's transparent pixels take the source, translucent ones blend over it.
  void MergeDraw(const TLuBitmap& source, int x, int y, const TRect& sourceRect);

  // A new link to `rect` of this bitmap, carrying its Name; the caller owns it.
  std::unique_ptr<TLuBitmapLink> GetBitmapLink(const TRect& rect);

private:
  void CopyThroughPlatform(TDC& canvas, const TRect& dest, const TRect& source, bool transparent) const;

  TSurface FStore;
  std::unique_ptr<TDC> FDC;
  std::string FName;
  bool FAlphaBlend = false;
};

// The region covered by the bitmap's non-key pixels (alpha ignored), offset by
// (dx, dy): one rectangle per horizontal run. None for an empty bitmap; an
// empty region when every pixel is the key.
std::optional<TRegion> CreateRegionFromBitmap(const TLuBitmap& bitmap, int dx, int dy);
