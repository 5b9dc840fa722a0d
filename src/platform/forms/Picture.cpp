/*
 * Implements TPicture, which owns at most one graphic and forwards that graphic's OnChange as its
 * own. Every path that installs a graphic goes through Adopt, which hooks the forwarding and fires
 * OnChange. A graphic from elsewhere is copied by creating a new one of the same class and
 * assigning into it, so the picture holds only its own graphic. The stored Data property is a
 * length-prefixed class name followed by the graphic's own data, and only bitmaps and icons may be
 * named there.
 */
#include "platform/forms/Graphic.h"

#include "platform/framework/ClassRegistry.h"
#include "platform/framework/Published.h"
#include "platform/framework/TypeInfo.h"

DEFINE_CLASS(TPicture)

namespace {

// The graphic classes a stored picture may name.
std::unique_ptr<TGraphic> CreateGraphic(std::string_view className) {
  for (const TClassInfo* kind : {&TBitmap::StaticClass(), &TIcon::StaticClass()})
    if (SameText(kind->ClassName(), className))
      return std::unique_ptr<TGraphic>(static_cast<TGraphic*>(kind->CreateInstance(nullptr)));
  throw EReadError("Unknown picture graphic class " + std::string(className));
}

std::unique_ptr<TGraphic> CopyOf(const TGraphic& graphic) {
  // Copying a graphic whose class is neither TBitmap nor TIcon fails with the EReadError from
  // CreateGraphic.
  auto copy = CreateGraphic(graphic.ClassName());
  copy->Assign(&graphic);
  return copy;
}

}  // namespace

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

void TPicture::Adopt(std::unique_ptr<TGraphic> graphic) {
  FGraphic = std::move(graphic);
  // Adopting null still fires OnChange, so clearing the picture is reported too.
  if (FGraphic) FGraphic->OnChange = TNotifyEvent([this](TObject*) { Changed(); });
  Changed();
}

void TPicture::Assign(const TPersistent* source) {
  // A null source clears the picture.
  if (!source) return Adopt(nullptr);
  if (auto picture = dynamic_cast<const TPicture*>(source)) return SetGraphic(picture->Graphic());
  if (auto graphic = dynamic_cast<const TGraphic*>(source)) return SetGraphic(graphic);
  inherited::Assign(source);
}

void TPicture::SetGraphic(const TGraphic* graphic) {
  // Passing the picture's own graphic changes nothing and fires no OnChange.
  if (graphic == FGraphic.get()) return;
  Adopt(graphic ? CopyOf(*graphic) : nullptr);
}

TBitmap& TPicture::Bitmap() {
  // Any graphic that is not a bitmap, such as an icon, is discarded for a new empty bitmap.
  if (!dynamic_cast<TBitmap*>(FGraphic.get())) Adopt(std::make_unique<TBitmap>());
  return static_cast<TBitmap&>(*FGraphic);
}

void TPicture::LoadFromFile(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::unique_ptr<TGraphic> graphic;
  if (SameText(extension, ".bmp"))
    graphic = std::make_unique<TBitmap>();
  else if (SameText(extension, ".ico"))
    graphic = std::make_unique<TIcon>();
  else
    throw Exception("Unknown picture file extension (" + extension + ")");
  // Loading happens before Adopt, so a failed load leaves the current graphic in place.
  graphic->LoadFromFile(path);
  Adopt(std::move(graphic));
}

void TPicture::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "Data",
      [this](TStream& stream) {
        uint8_t length = 0;
        stream.ReadBuffer(&length, 1);
        std::string className(length, '\0');
        // The name is read in full before CreateGraphic, and the rest of the stream then belongs
        // to the graphic's ReadData.
        stream.ReadBuffer(className.data(), length);
        std::unique_ptr<TGraphic> graphic = CreateGraphic(className);
        graphic->ReadData(stream);
        Adopt(std::move(graphic));
      },
      [this](TStream& stream) {
        std::string_view className = FGraphic->ClassName();
        uint8_t length = uint8_t(className.size());
        stream.WriteBuffer(&length, 1);
        stream.WriteBuffer(className.data(), length);
        FGraphic->WriteData(stream);
      },
      FGraphic && !FGraphic->Empty());
}
