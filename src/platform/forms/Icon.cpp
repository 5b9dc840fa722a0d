/*
 * Implements TIcon, which keeps both the icon file's bytes as loaded and the images decoded from
 * them. Every load path ends in LoadFromBytes, which decodes first and replaces both members only
 * once at least one image came out, so a failed load leaves the icon as it was. WriteData writes
 * the kept bytes back unchanged. Width and Height report the image best suited to the system's
 * icon size, while Draw picks the one best suited to the target rectangle.
 */
#include "platform/forms/Graphic.h"

#include "platform/framework/Published.h"
#include "platform/image/FileBytes.h"
#include "platform/image/IconFile.h"
#include "platform/win/SystemMetrics.h"

DEFINE_CLASS(TIcon)

void TIcon::Assign(const TPersistent* source) {
  auto icon = dynamic_cast<const TIcon*>(source);
  if (!icon) return inherited::Assign(source);
  if (icon == this) return;
  FData = icon->FData;
  FImages = icon->FImages;
  Changed();
}

void TIcon::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "Data", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); },
      !Empty());
}

namespace {

TSize IconSize() { return {FixedMetric(SM_CXICON), FixedMetric(SM_CYICON)}; }

}  // namespace

int TIcon::Width() const { return Empty() ? 0 : BestIconImage(FImages, IconSize()).Pixels.Width(); }

int TIcon::Height() const { return Empty() ? 0 : BestIconImage(FImages, IconSize()).Pixels.Height(); }

std::shared_ptr<const TIconImage> TIcon::ImageFor(TSize size) const {
  if (Empty()) return nullptr;
  return std::make_shared<const TIconImage>(BestIconImage(FImages, size));
}

void TIcon::Draw(TCanvas& canvas, const TRect& r) const {
  if (Empty() || !canvas.Handle()) return;
  canvas.Handle()->DrawIconEx(r.Left, r.Top, BestIconImage(FImages, {r.Width(), r.Height()}), r.Width(), r.Height());
}

void TIcon::LoadFromFile(const std::filesystem::path& path) {
  std::vector<uint8_t> bytes = ReadFileBytes(path);
  // Decoding failures carry the file's path as their context.
  WithErrorContext(path.string(), [&] { LoadFromBytes(bytes); });
}

void TIcon::LoadFromBytes(const std::vector<uint8_t>& iconFile) {
  std::vector<TIconImage> images = ReadIconFile(iconFile).Images;
  if (images.empty()) throw EImageError("the icon holds no image");
  FImages = std::move(images);
  FData = iconFile;
  Changed();
}

void TIcon::ReadData(TStream& stream) {
  // The icon's stored form has no length of its own: it takes everything left in the stream, so it
  // must come last there.
  std::vector<uint8_t> bytes(size_t(stream.Remaining()));
  stream.ReadBuffer(bytes.data(), int64_t(bytes.size()));
  LoadFromBytes(bytes);
}

void TIcon::WriteData(TStream& stream) const { stream.WriteBuffer(FData.data(), int64_t(FData.size())); }
