/*
 * Implements TLuBitmap, a pixel store (FStore) paired with a device context (FDC) bound to it,
 * plus a region builder over the bitmap's non-key pixels. SetSize is the only place the store is
 * replaced: it drops the context, makes a zero-filled store through MakeStore and binds a new
 * context, so the two exist together or not at all. Draws onto bitmaps and pixel-backed canvases
 * go to CopyScaled; other canvases get the platform's copies from FDC.
 */
#include "draw/LuBitmap.h"

#include "draw/ColorMemo.h"
#include "draw/LuBitmapError.h"
#include "draw/LuBitmapLink.h"
#include "draw/ScaledCopy.h"
#include "draw/TileLayout.h"

#include "platform/framework/Stream.h"
#include "platform/gfx/Blit.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

static_assert(std::endian::native == std::endian::little, "the bitmap record is read straight into memory");

namespace {

// The largest store accepted (256 MB of pixels): a corrupt record must not
// ask for an absurd allocation.
constexpr int64_t MaxBitmapPixels = int64_t(1) << 26;

// A zero-filled store, or ELuBitmapError.
TSurface MakeStore(int64_t width, int64_t height) {
  const char* const failure = "Can't allocate the DIB handle";
  // Each side is checked before the product, so the product stays at most 2^52 and cannot overflow
  // int64; 65536 by 2048 is 2^27 pixels and is refused.
  if (width > MaxBitmapPixels || height > MaxBitmapPixels || width * height > MaxBitmapPixels)
    throw ELuBitmapError(failure);
  try {
    return TSurface(int(width), int(height));
  } catch (const std::bad_alloc&) {
    throw ELuBitmapError(failure);
  } catch (const std::length_error&) {
    throw ELuBitmapError(failure);
  }
}

// Bitmaps drawn onto bitmaps blend or copy by the source's AlphaBlend.
TCopyRule BitmapRule(const TLuBitmap& source) { return source.AlphaBlend() ? TCopyRule::Blend : TCopyRule::Plain; }

TCopyRule CanvasRule(bool transparent) { return transparent ? TCopyRule::Keyed : TCopyRule::Plain; }

// The tolerance is inclusive: with a key byte of 100, values 95 to 105 match and 106 does not.
bool Near(uint8_t value, uint8_t key) { return std::abs(int(value) - int(key)) <= 5; }

// Calls change(pixel) for every pixel of `rect` inside the store.
template <typename TChange>
void ForEachPixelIn(TSurface& store, const TRect& rect, TChange change) {
  const TRect area = rect.Intersect(store.Bounds());
  for (int y = area.Top; y < area.Bottom; ++y) {
    TKColor* row = store.Row(y);
    for (int x = area.Left; x < area.Right; ++x) change(row[x]);
  }
}

}  // namespace

TLuBitmap::TLuBitmap() = default;
TLuBitmap::~TLuBitmap() = default;

void TLuBitmap::SetSize(int width, int height) {
  // Widening before abs keeps INT_MIN from overflowing; its magnitude then exceeds the MakeStore
  // limit and throws. SetSize(-3, 4) makes a 3 by 4 store.
  const int64_t newWidth = std::abs(int64_t(width));
  const int64_t newHeight = std::abs(int64_t(height));
  if (newWidth == 0 || newHeight == 0) return;
  if (newWidth == Width() && newHeight == Height()) return;
  // The old store goes first, so a failure leaves the bitmap empty.
  FDC.reset();
  FStore = TSurface();
  FStore = MakeStore(newWidth, newHeight);
  try {
    // If binding the context fails the store is emptied too, keeping DC() null exactly while the
    // bitmap is empty.
    FDC = std::make_unique<TDC>(FStore);
  } catch (const std::bad_alloc&) {
    FStore = TSurface();
    throw ELuBitmapError("Can't create compatible DC");
  }
}

void TLuBitmap::Clear(TKColor color) { FStore.Fill(FStore.Bounds(), color); }

TKColor TLuBitmap::GetPixel(int x, int y) const {
  if (!FStore.Bounds().Contains({x, y})) return ckNone;
  return FStore.Row(y)[x];
}

void TLuBitmap::SetPixel(int x, int y, TKColor color) {
  if (FStore.Bounds().Contains({x, y})) FStore.Row(y)[x] = color;
}

void TLuBitmap::SetAlpha(uint8_t alpha) { SetAlpha(alpha, Bounds()); }

void TLuBitmap::SetAlpha(uint8_t alpha, const TRect& rect) {
  // The alpha byte is the top eight bits: SetAlpha(128) turns $00112233 into $80112233, the bits
  // under KColorRGBMask kept.
  const TKColor alphaBits = TKColor(alpha) << 24;
  ForEachPixelIn(FStore, rect, [alphaBits](TKColor& pixel) { pixel = (pixel & KColorRGBMask) | alphaBits; });
}

void TLuBitmap::FillRect(const TRect& rect, TKColor color) {
  // Without AlphaBlend the colour, alpha included, overwrites the rectangle; with it each pixel
  // becomes color laid over the old pixel by BlendPixel.
  if (!FAlphaBlend) {
    FStore.Fill(rect, color);
    return;
  }
  ForEachPixelIn(FStore, rect, [color](TKColor& pixel) { pixel = BlendPixel(color, pixel); });
}

// Skins are keyed once per picture as they load: the three comparisons are
// combined without branches, which mixed pictures would mispredict.
void TLuBitmap::PerformTransparent(TKColor key) {
  for (TKColor& pixel : Pixels()) {
    const bool near = Near(KColorRed(pixel), KColorRed(key)) & Near(KColorGreen(pixel), KColorGreen(key)) &
                      Near(KColorBlue(pixel), KColorBlue(key));
    pixel = near ? ckTransparent : pixel;
  }
}

void TLuBitmap::ChangeBitmapHue(int delta) {
  const std::span<TKColor> pixels = Pixels();
  // Each pixel whose alpha is not 0 is replaced by `shifted` of it, built from ChangeHue with this
  // delta and the pixel count; alpha-0 pixels keep their value.
  TColorMemo shifted([delta](TKColor c) { return ChangeHue(c, delta); }, pixels.size());
  for (TKColor& pixel : pixels)
    if (KColorAlpha(pixel) != 0) pixel = shifted(pixel);
}

void TLuBitmap::ChangeBitmapBrightness(int delta) {
  for (TKColor& pixel : Pixels())
    if (KColorAlpha(pixel) != 0) pixel = ChangeBrightness(pixel, delta);
}

// Every field is read with a plain Read: a record cut short leaves what it
// lacks as it was (zero in a newly sized store) rather than failing.
void TLuBitmap::LoadFromStream(TStream& stream) {
  uint32_t nameLength = 0;
  stream.Read(&nameLength, sizeof nameLength);
  // A stored length beyond what the stream holds is cut to the remaining bytes: a length of 1000
  // with 10 bytes left allocates 10 characters, then the string shrinks to what Read delivered.
  std::string name(size_t(std::clamp<int64_t>(stream.Remaining(), 0, nameLength)), '\0');
  name.resize(size_t(stream.Read(name.data(), int64_t(name.size()))));
  FName = name;
  int32_t width = 0;
  int32_t height = 0;
  stream.Read(&width, sizeof width);
  stream.Read(&height, sizeof height);
  SetSize(width, height);
  // Pixels are read only when the store now has exactly the stored signed size; a negative or zero
  // dimension that leaves another size skips them, and a size equal to the old one reads over the
  // old pixels rather than a zeroed store.
  if (Width() == width && Height() == height)
    stream.Read(FStore.Pixels(), int64_t(width) * height * int64_t(sizeof(TKColor)));
}

void TLuBitmap::SaveToStream(TStream& stream) const {
  const uint32_t nameLength = uint32_t(FName.size());
  const int32_t width = Width();
  const int32_t height = Height();
  stream.WriteBuffer(&nameLength, sizeof nameLength);
  stream.WriteBuffer(FName.data(), int64_t(FName.size()));
  stream.WriteBuffer(&width, sizeof width);
  stream.WriteBuffer(&height, sizeof height);
  stream.WriteBuffer(FStore.Pixels(), int64_t(width) * height * int64_t(sizeof(TKColor)));
}

void TLuBitmap::LoadFromFile(const std::filesystem::path& path) {
  TFileStream stream(path, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(stream);
}

void TLuBitmap::SaveToFile(const std::filesystem::path& path) const {
  TFileStream stream(path, fmCreate);
  SaveToStream(stream);
}

void TLuBitmap::Assign(const TSurface& source) {
  SetSize(source.Width(), source.Height());
  // The copy runs only when SetSize produced the source's size; a source with a zero side leaves
  // the old store uncopied, though the next line still makes it opaque.
  if (!source.IsEmpty() && Width() == source.Width() && Height() == source.Height())
    std::memcpy(FStore.Pixels(), source.Pixels(), Pixels().size_bytes());
  SetAlpha(255);
}

void TLuBitmap::AssignTo(TSurface& target) const { target = FStore; }

void TLuBitmap::Draw(TDC& canvas, int x, int y, bool transparent) const {
  Draw(canvas, x, y, Bounds(), transparent);
}

void TLuBitmap::Draw(TDC& canvas, int x, int y, const TRect& source, bool transparent) const {
  Draw(canvas, TRect::FromSize(x, y, source.Width(), source.Height()), source, transparent);
}

void TLuBitmap::Draw(TDC& canvas, const TRect& dest, const TRect& source, bool transparent) const {
  if (Empty()) return;
  // With pixel access the destination is mapped into surface coordinates by the context's
  // ToSurface and written by CopyScaled; otherwise the platform copies run.
  if (TSurface* pixels = canvas.PixelSurface())
    CopyScaled(FStore, source, *pixels, canvas.ToSurface(dest), CanvasRule(transparent));
  else
    CopyThroughPlatform(canvas, dest, source, transparent);
}

void TLuBitmap::CopyThroughPlatform(TDC& canvas, const TRect& dest, const TRect& source, bool transparent) const {
  if (dest.IsEmpty() || source.IsEmpty() || source.Intersect(Bounds()).IsEmpty()) return;
  // Source rectangles are store coordinates, whatever origin text drawing left on our context.
  TDCStateSaver saver(*FDC);
  FDC->SetViewportOrg({0, 0});
  if (transparent)
    TransparentBlt(canvas, dest.Left, dest.Top, dest.Width(), dest.Height(), *FDC, source.Left, source.Top,
                   source.Width(), source.Height(), KColorToColor(ckTransparent));
  else
    StretchBlt(canvas, dest.Left, dest.Top, dest.Width(), dest.Height(), *FDC, source.Left, source.Top,
               source.Width(), source.Height(), SRCCOPY);
}

void TLuBitmap::DrawTile(TDC& canvas, const TRect& dest, const TRect& source, bool transparent) const {
  // ForEachTile pairs each tile of dest with the part of source that fills it, and each pair goes
  // through the rectangle-to-rectangle Draw with the same rule.
  ForEachTile(dest, source, [&](const TRect& tile, const TRect& part) { Draw(canvas, tile, part, transparent); });
}

void TLuBitmap::Draw(TLuBitmap& target, int x, int y) const { Draw(target, x, y, Bounds()); }

void TLuBitmap::Draw(TLuBitmap& target, int x, int y, const TRect& source) const {
  Draw(target, TRect::FromSize(x, y, source.Width(), source.Height()), source);
}

void TLuBitmap::Draw(TLuBitmap& target, const TRect& dest, const TRect& source) const {
  // CopyScaled draws nothing when either store is empty; the rule follows this source bitmap's
  // AlphaBlend, not the target's.
  CopyScaled(FStore, source, target.FStore, dest, BitmapRule(*this));
}

void TLuBitmap::DrawTile(TLuBitmap& target, const TRect& dest, const TRect& source) const {
  ForEachTile(dest, source, [&](const TRect& tile, const TRect& part) { Draw(target, tile, part); });
}

void TLuBitmap::MergeDraw(const TLuBitmap& source, int x, int y, const TRect& sourceRect) {
  // A rectangle starting left of or above the source moves the target position instead.
  const int64_t left = std::max(sourceRect.Left, 0);
  const int64_t top = std::max(sourceRect.Top, 0);
  const int64_t right = std::min(sourceRect.Right, source.Width());
  const int64_t bottom = std::min(sourceRect.Bottom, source.Height());
  // Source pixel (c, r) lands on this bitmap's pixel (c + dx, r + dy).
  const int64_t dx = int64_t(x) - std::min(sourceRect.Left, 0) - left;
  const int64_t dy = int64_t(y) - std::min(sourceRect.Top, 0) - top;
  // These bounds clip to both stores, so no row or column outside either is touched; 64-bit values
  // keep position plus offset from overflowing.
  const int64_t firstColumn = std::max(left, -dx);
  const int64_t lastColumn = std::min(right, Width() - dx);
  const int64_t firstRow = std::max(top, -dy);
  const int64_t lastRow = std::min(bottom, Height() - dy);
  for (int64_t r = firstRow; r < lastRow; ++r) {
    const TKColor* under = source.GetPixelPtr(0, int(r));
    TKColor* over = GetPixelPtr(0, int(r + dy));
    for (int64_t c = firstColumn; c < lastColumn; ++c) {
      TKColor& pixel = over[c + dx];
      // The target's alpha decides: 0 takes the source pixel, 255 keeps the target, anything
      // between lays the target over the source.
      const uint8_t alpha = KColorAlpha(pixel);
      if (alpha == 0)
        pixel = under[c];
      else if (alpha != 255)
        pixel = BlendPixel(pixel, under[c]);
    }
  }
}

std::unique_ptr<TLuBitmapLink> TLuBitmap::GetBitmapLink(const TRect& rect) {
  return std::make_unique<TLuBitmapLink>(this, FName, rect);
}

std::optional<TRegion> CreateRegionFromBitmap(const TLuBitmap& bitmap, int dx, int dy) {
  if (bitmap.Empty() || bitmap.Width() == 0 || bitmap.Height() == 0) return std::nullopt;
  std::vector<TRect> runs;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const TKColor* row = bitmap.GetPixelPtr(0, y);
    int x = 0;
    while (x < bitmap.Width()) {
      // Key pixels are skipped; each maximal run of other pixels becomes a one-row rectangle. A
      // row 2 of key, A, A, key, A with dx = 10, dy = 0 gives (11, 2, 13, 3) and (14, 2, 15, 3).
      if (IsKeyColor(row[x])) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < bitmap.Width() && !IsKeyColor(row[x])) ++x;
      runs.push_back({dx + first, dy + y, dx + x, dy + y + 1});
    }
  }
  return TRegion::FromRects(runs);
}
