/*
 * Implements TBitmap, whose pixels sit in a reference-counted surface that copies share until one
 * of them is written to. Assign shares the source's surface when neither bitmap has a canvas, and
 * Surface() and Canvas() call Unshare first, so a write never reaches another bitmap. Every path
 * that replaces the surface (assigning, loading, reading, resizing) ends in SurfaceReplaced, which
 * rebuilds the canvas's context over the new surface and fires OnChange. The stored form is a
 * 32-bit byte count followed by the BMP bytes.
 */
#include "platform/forms/Graphic.h"

#include "platform/framework/Published.h"
#include "platform/gfx/Blit.h"
#include "platform/image/BmpFile.h"

DEFINE_CLASS(TGraphic)
DEFINE_CLASS(TBitmap)

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() = default;

void TBitmap::Assign(const TPersistent* source) {
  auto bitmap = dynamic_cast<const TBitmap*>(source);
  if (!bitmap) return inherited::Assign(source);
  if (bitmap == this) return;
  // Sharing is allowed only when neither side has a canvas: a canvas can draw at any time without
  // going through Unshare, so a bitmap with one must own its pixels, and so must a bitmap copied
  // from one.
  const bool share = !FCanvas && !bitmap->FCanvas;
  FSurface = share ? bitmap->FSurface : std::make_shared<TSurface>(*bitmap->FSurface);
  SurfaceReplaced();
}

void TBitmap::Unshare() {
  // A use count above one means another bitmap holds the same surface, so a private copy is made
  // and the coming write stays local to this bitmap.
  if (FSurface.use_count() > 1) FSurface = std::make_shared<TSurface>(*FSurface);
}

// A bitmap with a canvas never shares, so no context needs binding again.
TSurface& TBitmap::Surface() {
  Unshare();
  return *FSurface;
}

// A context is made over the surface it covers, so a new surface needs a new one.
void TBitmap::SurfaceReplaced() {
  if (FCanvas) {
    FDC = std::make_unique<TDC>(*FSurface);
    FCanvas->SetHandle(FDC.get());
  }
  Changed();
}

void TBitmap::Draw(TCanvas& canvas, const TRect& r) const {
  if (Empty() || !canvas.Handle()) return;
  TDC source(*FSurface);
  StretchBlt(*canvas.Handle(), r.Left, r.Top, r.Width(), r.Height(), source, 0, 0, Width(), Height(), SRCCOPY);
}

void TBitmap::LoadFromFile(const std::filesystem::path& path) {
  FSurface = std::make_shared<TSurface>(LoadBmpFile(path));
  SurfaceReplaced();
}

void TBitmap::SaveToFile(const std::filesystem::path& path) const { SaveBmpFile(path, *FSurface); }

void TBitmap::ReadData(TStream& stream) {
  uint32_t size = 0;
  stream.ReadBuffer(&size, sizeof size);
  // The declared count is checked against what the stream still holds before the buffer is
  // allocated, so a damaged count fails with EReadError.
  if (int64_t(size) > stream.Remaining()) throw EReadError("Bitmap data is longer than its stream");
  std::vector<uint8_t> bytes(size);
  stream.ReadBuffer(bytes.data(), size);
  FSurface = std::make_shared<TSurface>(ReadBmp(bytes));
  SurfaceReplaced();
}

void TBitmap::WriteData(TStream& stream) const {
  std::vector<uint8_t> bytes = WriteBmp(*FSurface);
  uint32_t size = uint32_t(bytes.size());
  stream.WriteBuffer(&size, sizeof size);
  stream.WriteBuffer(bytes.data(), size);
}

void TBitmap::SetSize(int width, int height) {
  if (width < 0 || height < 0)
    throw Exception("Invalid bitmap size " + std::to_string(width) + " x " + std::to_string(height));
  if (width == Width() && height == Height()) return;
  // A zero width or height gives the default empty surface rather than a zero-sized one, so
  // SetSize(0, 50) leaves Empty() true.
  FSurface = std::make_shared<TSurface>(width == 0 || height == 0 ? TSurface() : TSurface(width, height));
  SurfaceReplaced();
}

TCanvas& TBitmap::Canvas() {
  if (!FCanvas) {
    // Unsharing before the context is made means the canvas draws into pixels that belong to this
    // bitmap alone.
    Unshare();
    FDC = std::make_unique<TDC>(*FSurface);
    FCanvas = std::make_unique<TCanvas>(FDC.get());
    FCanvas->OnChange = TNotifyEvent([this](TObject*) { Changed(); });
  }
  return *FCanvas;
}
