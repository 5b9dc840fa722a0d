// TLuSkinList: a component holding skins for a skin manager to choose from
// (TLuVestrel's SkinList and SkinIndex), as a collection of TLuSkinStream
// items. Each item owns its own TLuSkinSource and keeps it inside the layout
// as the binary property "SkinStream": a flag byte (1: a skin follows, 0:
// none) and the skin in the default filter's format.
#pragma once

#include "skin/source/SkinSource.h"

#include "platform/framework/Collection.h"
#include "platform/framework/Component.h"

#include <memory>
#include <string>

class TLuSkinList;

class TLuSkinStream : public TCollectionItem {
  DECLARE_CLASS(TLuSkinStream, TCollectionItem)

public:
  explicit TLuSkinStream(TCollection* collection);
  ~TLuSkinStream() override;

  TLuSkinSource* Source() const { return FSource.get(); }
  std::string GetSkinStore() const { return "(empty)"; }
  void SetSkinStore(const std::string&) {}
  int GetTag() const { return FTag; }
  void SetTag(int tag) { FTag = tag; }
  // The skin's name when it holds objects, else "(empty)".
  std::string DisplayName() const override;
  // From another entry: a copy of its skin and its Tag.
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

private:
  void ReadData(TStream& stream);
  void WriteData(TStream& stream);

  std::unique_ptr<TLuSkinSource> FSource;
  int FTag = 0;
};

class TLuSkinCollection : public TCollection {
  DECLARE_CLASS(TLuSkinCollection, TCollection)

public:
  explicit TLuSkinCollection(TLuSkinList* owner);
  TLuSkinList* Owner() const { return FOwner; }
  // The entry at `index`; null outside 0..Count()-1.
  TLuSkinStream* Skins(int index) const { return static_cast<TLuSkinStream*>(Items(index)); }
  TLuSkinStream* AddSkin() { return static_cast<TLuSkinStream*>(Add()); }

private:
  TLuSkinList* FOwner;
};

class TLuSkinList : public TComponent {
  DECLARE_CLASS(TLuSkinList, TComponent)

public:
  explicit TLuSkinList(TComponent* owner);
  ~TLuSkinList() override;

  TLuSkinCollection* Skins() const { return FSkins.get(); }
  void SetSkins(TLuSkinCollection* skins) { FSkins->Assign(skins); }
  std::string GetVersion() const { return "3.3.1"; }
  void SetVersion(const std::string&) {}

private:
  std::unique_ptr<TLuSkinCollection> FSkins;
};
