/*
 * Implements the skin list's items. Each TLuSkinStream owns a TLuSkinSource, copies another
 * entry's skin by saving it to a memory stream and loading it back, and keeps its skin in the
 * layout behind a one-byte flag. The list and its collection only create and own the items, and
 * the list's Version is published but not stored.
 */
#include "skin/manager/SkinList.h"

#include "platform/framework/Published.h"
#include "platform/framework/Stream.h"

DEFINE_CLASS(TLuSkinStream,
  PUBLISHED(TLuSkinStream, SkinStore, GetSkinStore, SetSkinStore),
  PUBLISHED(TLuSkinStream, Tag, GetTag, SetTag))
DEFINE_CLASS(TLuSkinCollection)
DEFINE_CLASS(TLuSkinList,
  PUBLISHED(TLuSkinList, Skins, Skins, SetSkins),
  PUBLISHED(TLuSkinList, Version, GetVersion, SetVersion).Stored(false))

namespace {

// The flag byte before an entry's skin.
constexpr uint8_t NoSkin = 0;
constexpr uint8_t HasSkin = 1;

}  // namespace

// ---- TLuSkinStream

TLuSkinStream::TLuSkinStream(TCollection* collection)
    : TCollectionItem(collection), FSource(std::make_unique<TLuSkinSource>(nullptr)) {}

TLuSkinStream::~TLuSkinStream() = default;

std::string TLuSkinStream::DisplayName() const {
  return FSource->GetCount() > 0 ? FSource->SkinName() : "(empty)";
}

void TLuSkinStream::Assign(const TPersistent* source) {
  auto entry = dynamic_cast<const TLuSkinStream*>(source);
  if (!entry) return inherited::Assign(source);
  // The skin passes through the same save and load format the layout uses, so this entry loads its
  // own copy instead of pointing at the other entry's source.
  TMemoryStream copy;
  entry->FSource->SaveToStream(copy);
  copy.SetPosition(0);
  FSource->LoadFromStream(copy);
  FTag = entry->FTag;
}

void TLuSkinStream::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  // The final true makes the filer write the property for every entry, even an empty one, which
  // then stores just the NoSkin byte.
  filer.DefineBinaryProperty(
      "SkinStream", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); },
      true);
}

void TLuSkinStream::ReadData(TStream& stream) {
  uint8_t flag = NoSkin;
  stream.ReadBuffer(&flag, 1);
  // Any non-zero flag is taken as a skin; 0 leaves the source as it was.
  if (flag != NoSkin) FSource->LoadFromStream(stream);
}

void TLuSkinStream::WriteData(TStream& stream) {
  const uint8_t flag = FSource->GetCount() > 0 ? HasSkin : NoSkin;
  stream.WriteBuffer(&flag, 1);
  if (flag == HasSkin) FSource->SaveToStream(stream);
}

// ---- TLuSkinCollection, TLuSkinList

TLuSkinCollection::TLuSkinCollection(TLuSkinList* owner) : TCollection(TLuSkinStream::StaticClass()), FOwner(owner) {}

TLuSkinList::TLuSkinList(TComponent* owner) : TComponent(owner), FSkins(std::make_unique<TLuSkinCollection>(this)) {}

TLuSkinList::~TLuSkinList() = default;
