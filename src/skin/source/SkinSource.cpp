/*
 * Keeps one skin's header strings, its bitmap list and its owned top-level objects, with lookups
 * that return nothing while Changing() is set. Loading goes through LoadAllOrNothing: a filter
 * picked by extension, or DefaultFilter, fills a fresh source, which is swapped in only when
 * reading succeeds. Saving picks a filter the same way and writes files through WriteFileWhole.
 * Hue shifts are tracked as the value asked for and the value already applied.
 */
#include "skin/source/SkinSource.h"

#include "skin/source/SkinFiles.h"
#include "skin/source/SkinFilterRegistry.h"
#include "skin/source/SkinReadError.h"

#include "draw/LuBitmap.h"
#include "platform/framework/Published.h"
#include "platform/framework/Stream.h"

#include <algorithm>
#include <utility>

DEFINE_CLASS(TLuSkinSource,
  PUBLISHED(TLuSkinSource, SkinName, SkinName, SetSkinName),
  PUBLISHED(TLuSkinSource, AuthorURL, AuthorURL, SetAuthorURL),
  PUBLISHED(TLuSkinSource, SkinVersion, SkinVersion, SetSkinVersion),
  PUBLISHED(TLuSkinSource, Author, Author, SetAuthor),
  PUBLISHED(TLuSkinSource, AuthorEMail, AuthorEMail, SetAuthorEMail))

namespace {

std::string AsciiLowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return lower;
}

}  // namespace

TLuSkinSource::TLuSkinSource(TComponent* owner)
    : TComponent(owner),
      FSkinName("Vestrel Skin"),
      FSkinVersion("3.3.1"),
      FAuthor("Kelvaro"),
      FBitmaps(std::make_unique<TLuBitmapList>()) {}

TLuSkinSource::~TLuSkinSource() { Clear(); }

void TLuSkinSource::Clear() {
  FBitmaps->Clear();
  FObjects.clear();
}

TLuSkinObject* TLuSkinSource::ObjectAt(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return FObjects[size_t(index)].get();
}

TLuSkinObject* TLuSkinSource::GetObject(int index) const { return FChanging ? nullptr : ObjectAt(index); }

TLuSkinObject* TLuSkinSource::GetObjectByName(std::string_view name) const {
  if (FChanging) return nullptr;
  // Both sides are folded to ASCII lower case, so "form" finds an object named "Form".
  const std::string wanted = AsciiLowerCase(name);
  for (const auto& object : FObjects)
    if (AsciiLowerCase(object->Name()) == wanted) return object.get();
  return nullptr;
}

TLuSkinObject* TLuSkinSource::GetObjectByKind(TLuKind kind) const {
  if (FChanging) return nullptr;
  for (const auto& object : FObjects)
    if (object->Kind() == kind) return object.get();
  return nullptr;
}

TLuSkinObject* TLuSkinSource::GetForm() const {
  TLuSkinObject* form = GetObjectByName("Form");
  return form ? form : GetObjectByKind(skForm);
}

void TLuSkinSource::Add(std::unique_ptr<TLuSkinObject> object) {
  if (object) FObjects.push_back(std::move(object));
}

std::unique_ptr<TLuSkinObject> TLuSkinSource::Remove(TLuSkinObject* object) {
  const auto match =
      std::find_if(FObjects.begin(), FObjects.end(), [&](const auto& item) { return item.get() == object; });
  if (match == FObjects.end()) return nullptr;
  std::unique_ptr<TLuSkinObject> removed = std::move(*match);
  FObjects.erase(match);
  return removed;
}

// ---- files and streams

template <class TRead>
void TLuSkinSource::LoadAllOrNothing(const std::string& origin, TRead&& read) {
  // The fresh source has no owner; after the swap it holds the old content and frees it when this
  // call returns.
  TLuSkinSource fresh(nullptr);
  // A failure escapes here, before the swap, with the origin in front of the message, so this
  // source keeps its old skin.
  ReadInContext(origin, [&] { read(fresh); });
  // The swap brings in the fresh source's hue fields, both zero, so the new skin starts without a
  // hue shift.
  SwapContent(fresh);
  CheckingObject();
}

bool TLuSkinSource::LoadFromFile(const std::string& name) {
  const std::optional<std::string> path = LocateSkinFile(name);
  // A missing file, or an extension no filter claims, returns false without touching this source.
  if (!path) return false;
  const TLuSkinFilterClass* filterClass = GetSkinFilterByFileName(*path);
  if (!filterClass) return false;
  LoadAllOrNothing(*path, [&](TLuSkinSource& fresh) {
    // Read whole first: the body's many small fields then cost no system calls.
    TMemoryStream file;
    file.LoadFromFile(*path);
    std::unique_ptr<TLuSkinFilter> filter = filterClass->Create();
    filter->SetSkinSource(&fresh);
    filter->ReadSkin(file);
  });
  return true;
}

void TLuSkinSource::LoadFromStream(TStream& stream) {
  LoadAllOrNothing("skin stream", [&](TLuSkinSource& fresh) {
    std::unique_ptr<TLuSkinFilter> filter = DefaultFilter().Create();
    filter->SetSkinSource(&fresh);
    filter->ReadSkin(stream);
  });
}

void TLuSkinSource::SaveToFile(const std::string& name) {
  if (name.empty()) return;
  const TLuSkinFilterClass* filterClass = GetSkinFilterByFileName(name);
  // A name with an unknown or missing extension still saves, in DefaultFilter's format, under the
  // given name.
  std::unique_ptr<TLuSkinFilter> filter = (filterClass ? *filterClass : DefaultFilter()).Create();
  filter->SetSkinSource(this);
  WriteFileWhole(name, [&](TStream& file) { filter->WriteSkin(file); });
}

void TLuSkinSource::SaveToStream(TStream& stream) {
  std::unique_ptr<TLuSkinFilter> filter = DefaultFilter().Create();
  filter->SetSkinSource(this);
  filter->WriteSkin(stream);
}

// ---- changes

void TLuSkinSource::ReplaceBitmap(TLuBitmap* old, std::unique_ptr<TLuBitmap> replacement) {
  // Returns early when the source holds no bitmaps or no objects; the replacement is then freed
  // along with the argument.
  if (!old || !replacement || FBitmaps->Count() == 0 || FObjects.empty()) return;
  const int index = FBitmaps->IndexOf(old);
  if (index < 0) return;
  replacement->SetName(old->Name());
  // `replaced` holds the old bitmap until the end of this method, so objects re-resolve their
  // pictures in AfterLoad while it still exists.
  std::unique_ptr<TLuBitmap> replaced = FBitmaps->Replace(index, std::move(replacement));
  for (const auto& object : FObjects) object->AfterLoad();
}

void TLuSkinSource::SetDeltaHue(int value) {
  if (value == FDeltaHue) return;
  FDeltaHue = value;
  // Steps are relative to the hue already applied: with 10 applied, a new value of 25 shifts
  // everything by 15, and then 25 becomes the applied hue.
  const int step = value - FAppliedHue;
  for (int i = 0; i < FBitmaps->Count(); ++i) FBitmaps->GetBitmap(i)->ChangeBitmapHue(step);
  for (const auto& object : FObjects) object->ChangeHue(step);
  FAppliedHue = value;
}

void TLuSkinSource::CheckingObject() {
  for (const auto& object : FObjects)
    if (TLuSkinObject* client = object->FindObjectByKind(skClient)) client->SetMasked(false);
}

void TLuSkinSource::SwapContent(TLuSkinSource& other) {
  std::swap(FSkinName, other.FSkinName);
  std::swap(FAuthorURL, other.FAuthorURL);
  std::swap(FSkinVersion, other.FSkinVersion);
  std::swap(FAuthor, other.FAuthor);
  std::swap(FAuthorEMail, other.FAuthorEMail);
  std::swap(FObjects, other.FObjects);
  // FChanging is not swapped, so a load during a replacement keeps the flag this source already
  // had.
  std::swap(FBitmaps, other.FBitmaps);
  std::swap(FDeltaHue, other.FDeltaHue);
  std::swap(FAppliedHue, other.FAppliedHue);
}
