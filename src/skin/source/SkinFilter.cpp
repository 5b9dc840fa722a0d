/*
 * Reads and writes whole skins for a TLuSkinSource. ReadSkin and WriteSkin add an optional zlib
 * envelope, and the body code reads or writes the header, the bitmaps and the objects in that
 * order. Every record read runs under ReadInContext, so a failure names the record. Compressed
 * bodies are inflated into memory first, because body reading needs a stream of known size, and
 * each method does nothing while no source is set.
 */
#include "skin/source/SkinFilter.h"

#include "skin/SkinStrings.h"
#include "skin/objects/SkinObjectStreaming.h"
#include "skin/source/SkinSource.h"

#include "draw/LuBitmap.h"
#include "platform/framework/Stream.h"


namespace {

constexpr char EnvelopeTag[4] = {'V', 'X', 'L', 'Z'};
// Skin pictures are drawn with magenta as their see-through colour.
constexpr TKColor MagentaKey = MakeKColor(255, 0, 255, 255);

// There is one static class record per filter type, built on first call; the capture-less lambda
// converts to the plain Create function pointer.
template <class TFilter>
const TLuSkinFilterClass& MakeClass(std::string_view extension, std::string_view filterName) {
  static const TLuSkinFilterClass filterClass{
      extension, filterName, []() -> std::unique_ptr<TLuSkinFilter> { return std::make_unique<TFilter>(); }};
  return filterClass;
}

// The whole decompressed body, so that every length in it can be checked
// against the bytes really there.
void Inflate(TDecompressionStream& source, TMemoryStream& body) {
  int64_t size = 0;
  // The buffer starts at 256 KiB and doubles until a read comes back short: for a 300000-byte
  // body, the first round fills 262144 bytes, the second asks for 524288 and gets 37856, and the
  // size is then cut to 300000.
  for (int64_t room = int64_t(1) << 18;; room *= 2) {
    body.SetSize(size + room);
    const int64_t got = source.Read(body.Memory() + size, room);
    size += got;
    if (got < room) break;
  }
  body.SetSize(size);
  // A short read also happens when the compressed input ends early, so only a zlib stream that
  // reached its end counts as whole.
  if (!source.Finished()) throw ESkinReadError("compressed data: cut short");
  body.SetPosition(0);
}

}  // namespace

// ---- classes

const TLuSkinFilterClass& TLuSkinFilterUncompressed::Class() {
  return MakeClass<TLuSkinFilterUncompressed>("uskn", "Uncompressed Skin");
}
const TLuSkinFilterClass& TLuSkinFilterCompressed::Class() {
  return MakeClass<TLuSkinFilterCompressed>("kskn", "Compressed Skin");
}
const TLuSkinFilterClass& TLuSkinFilterUltraCompressed::Class() {
  return MakeClass<TLuSkinFilterUltraCompressed>("xskn", "Ultra Compressed Skin");
}
const TLuSkinFilterClass& TLuSkinFilterMaxCompression::Class() {
  return MakeClass<TLuSkinFilterMaxCompression>("mskn", "Maximum Compressed");
}

// ---- envelopes

void TLuSkinFilterUncompressed::ReadSkin(TStream& stream) { ReadSkinSource(stream); }
void TLuSkinFilterUncompressed::WriteSkin(TStream& stream) { WriteSkinSource(stream); }
void TLuSkinFilterCompressed::ReadSkin(TStream& stream) { ReadCompressed(stream); }
void TLuSkinFilterCompressed::WriteSkin(TStream& stream) { WriteCompressed(stream, TCompressionLevel::clFastest); }
void TLuSkinFilterUltraCompressed::ReadSkin(TStream& stream) { ReadCompressed(stream); }
void TLuSkinFilterUltraCompressed::WriteSkin(TStream& stream) { WriteCompressed(stream, TCompressionLevel::clMax); }

void TLuSkinFilter::ReadCompressed(TStream& stream) {
  if (!FSource) return;
  char tag[sizeof EnvelopeTag];
  // The tag's bytes are consumed so that the zlib stream starts right after them.
  if (stream.Read(tag, sizeof tag) != sizeof tag) throw ESkinReadError("tag: the data ends before it");
  TDecompressionStream source(stream);
  TMemoryStream body;
  Inflate(source, body);
  ReadSkinSource(body);
}

void TLuSkinFilter::WriteCompressed(TStream& stream, TCompressionLevel level) {
  if (!FSource) return;
  stream.WriteBuffer(EnvelopeTag, sizeof EnvelopeTag);
  TCompressionStream target(level, stream);
  WriteSkinSource(target);
  // Finish writes zlib's remaining output and end marker; without it the target would hold a
  // stream that cannot be inflated to its end.
  target.Finish();
}

// ---- the standard body

void TLuSkinFilter::ReadSkinSource(TStream& stream) {
  if (!FSource) return;
  FSource->Clear();
  TSkinBodyReader reader(stream);
  ReadHeader(reader);
  // The second argument is the smallest size a bitmap record can take, which lets the reader weigh
  // the count against the bytes left.
  const int count = reader.ReadCount("bitmap count", TSkinBodyReader::MinBitmapSize);
  for (int i = 0; i < count; ++i)
    ReadInContext("bitmap " + std::to_string(i), [&] {
      std::unique_ptr<TLuBitmap> bitmap = reader.ReadBitmap();
      // Standard bitmaps store magenta for see-through pixels, and reading keys that colour to
      // transparent.
      bitmap->PerformTransparent(MagentaKey);
      FSource->Bitmaps().Add(std::move(bitmap));
    });
  ReadObjects(reader, TSkinObjectForm::Text);
}

void TLuSkinFilter::WriteSkinSource(TStream& stream) {
  if (!FSource) return;
  WriteHeader(stream);
  const TLuBitmapList& bitmaps = FSource->Bitmaps();
  WriteUInt32(stream, uint32_t(bitmaps.Count()));
  for (int i = 0; i < bitmaps.Count(); ++i) bitmaps.GetBitmap(i)->SaveToStream(stream);
  WriteObjects(stream, TSkinObjectForm::Text);
}

// ---- shared parts

void TLuSkinFilter::ReadHeader(TSkinBodyReader& reader) {
  FSource->SetSkinName(reader.ReadString("skin name"));
  FSource->SetSkinVersion(reader.ReadString("skin version"));
  FSource->SetAuthor(reader.ReadString("author"));
  FSource->SetAuthorEMail(reader.ReadString("author mail"));
  FSource->SetAuthorURL(reader.ReadString("author URL"));
}

void TLuSkinFilter::ReadObjects(TSkinBodyReader& reader, TSkinObjectForm form) {
  const int count = reader.ReadCount("object count", TSkinBodyReader::MinObjectSize);
  for (int i = 0; i < count; ++i)
    ReadInContext("object " + std::to_string(i), [&] {
      std::unique_ptr<TLuSkinObject> object = reader.ReadObject(form);
      // Records of unknown classes come back null and are skipped.
      if (!object) return;
      // Objects get the bitmap list before AfterLoad, which is where they resolve their pictures.
      object->SetBitmaps(&FSource->Bitmaps());
      object->AfterLoad();
      FSource->Add(std::move(object));
    });
}

void TLuSkinFilter::WriteHeader(TStream& stream) const {
  WriteString(stream, FSource->SkinName());
  WriteString(stream, FSource->SkinVersion());
  WriteString(stream, FSource->Author());
  WriteString(stream, FSource->AuthorEMail());
  WriteString(stream, FSource->AuthorURL());
}

void TLuSkinFilter::WriteObjects(TStream& stream, TSkinObjectForm form) const {
  WriteUInt32(stream, uint32_t(FSource->GetCount()));
  for (int i = 0; i < FSource->GetCount(); ++i) {
    // This uses ObjectAt rather than GetObject, so saving still sees every object while the source
    // is Changing.
    TLuSkinObject* object = FSource->ObjectAt(i);
    if (form == TSkinObjectForm::Text)
      SaveSkinObject(stream, object);
    else
      SaveSkinObjectBinary(stream, object);
  }
}
