// The maximum body: pictures as 16-bit BMP files (5 bits per colour) and
// objects in the binary form.
#include "skin/source/SkinFilter.h"

#include "skin/SkinStrings.h"
#include "skin/source/SkinSource.h"

#include "draw/LuBitmap.h"
#include "platform/framework/Stream.h"
#include "platform/image/BmpFile.h"

namespace {

// Reading back takes the pixels near the key after the 5-bit round trip to
// exactly the key again. An empty picture is stored with no bytes.
std::unique_ptr<TLuBitmap> DecodePicture(const std::string& name, const std::string& file) {
  auto bitmap = std::make_unique<TLuBitmap>();
  if (!file.empty())
    bitmap->Assign(ReadBmp({reinterpret_cast<const uint8_t*>(file.data()), file.size()}));
  bitmap->PerformTransparent(ckTransparent);
  bitmap->SetName(name);
  return bitmap;
}

std::vector<uint8_t> EncodePicture(const TLuBitmap& bitmap) {
  if (bitmap.Empty()) return {};
  TSurface surface;
  bitmap.AssignTo(surface);
  return WriteBmp(surface, TBmpFormat::Rgb555);
}

}  // namespace

void TLuSkinFilterMaxCompression::ReadSkinSource(TStream& stream) {
  if (!FSource) return;
  FSource->Clear();
  TSkinBodyReader reader(stream);
  ReadHeader(reader);
  const int count = reader.ReadCount("bitmap count", TSkinBodyReader::MinStringSize + 4);
  for (int i = 0; i < count; ++i)
    ReadInContext("bitmap " + std::to_string(i), [&] {
      const std::string name = reader.ReadString("name");
      const int length = reader.ReadCount("picture length", 1);
      FSource->Bitmaps().Add(DecodePicture(name, reader.ReadBytes("picture", length)));
    });
  ReadObjects(reader, TSkinObjectForm::Binary);
}

void TLuSkinFilterMaxCompression::WriteSkinSource(TStream& stream) {
  if (!FSource) return;
  WriteHeader(stream);
  const TLuBitmapList& bitmaps = FSource->Bitmaps();
  WriteUInt32(stream, uint32_t(bitmaps.Count()));
  for (int i = 0; i < bitmaps.Count(); ++i) {
    const TLuBitmap& bitmap = *bitmaps.GetBitmap(i);
    const std::vector<uint8_t> file = EncodePicture(bitmap);
    WriteString(stream, bitmap.Name());
    WriteUInt32(stream, uint32_t(file.size()));
    stream.WriteBuffer(file.data(), int64_t(file.size()));
  }
  WriteObjects(stream, TSkinObjectForm::Binary);
}
