// TLuSkinSource: one loaded skin: five header strings, the bitmaps every
// skin object draws from, and the top-level skin objects in file order, which
// it owns. Lookups by name ignore ASCII letter case.
//
// Loading is all-or-nothing: a file or stream is read into a fresh source,
// and only a whole skin replaces this one's content (header, bitmaps, objects
// and hue fields together: a loaded skin carries no hue shift until its owner
// applies one). A skin that cannot be read raises ESkinReadError naming the
// file and the record and leaves this source as it was. Files are found as
// named, else in the program's own folder; a missing file or an extension no
// filter claims loads nothing and says nothing.
//
// While Changing() is set (by the skin manager, during a replacement) the
// source hands out no objects, so painting that runs meanwhile cannot reach
// objects about to be freed.
#pragma once

#include "draw/LuBitmap.h"
#include "draw/LuBitmapLink.h"
#include "skin/objects/SkinObject.h"

#include "platform/framework/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TStream;

class TLuSkinSource : public TComponent {
  DECLARE_CLASS(TLuSkinSource, TComponent)

public:
  explicit TLuSkinSource(TComponent* owner);
  ~TLuSkinSource() override;

  // --- header (published)
  const std::string& SkinName() const { return FSkinName; }
  void SetSkinName(const std::string& value) { FSkinName = value; }
  const std::string& AuthorURL() const { return FAuthorURL; }
  void SetAuthorURL(const std::string& value) { FAuthorURL = value; }
  const std::string& SkinVersion() const { return FSkinVersion; }
  void SetSkinVersion(const std::string& value) { FSkinVersion = value; }
  const std::string& Author() const { return FAuthor; }
  void SetAuthor(const std::string& value) { FAuthor = value; }
  const std::string& AuthorEMail() const { return FAuthorEMail; }
  void SetAuthorEMail(const std::string& value) { FAuthorEMail = value; }

  // --- content
  // Frees every bitmap and object; the header and the hue fields stay.
  void Clear();
  int GetCount() const { return int(FObjects.size()); }
  // Null outside 0..Count-1 and while Changing().
  TLuSkinObject* GetObject(int index) const;
  // The same whatever Changing() says, for writers and tools.
  TLuSkinObject* ObjectAt(int index) const;
  TLuSkinObject* GetObjectByName(std::string_view name) const;
  TLuSkinObject* GetObjectByKind(TLuKind kind) const;
  // The object named "Form", else the first of kind skForm.
  TLuSkinObject* GetForm() const;
  // Appends a top-level object, which the source then owns.
  void Add(std::unique_ptr<TLuSkinObject> object);
  // Takes `object` out of the list and hands it back; null when not held.
  std::unique_ptr<TLuSkinObject> Remove(TLuSkinObject* object);
  TLuBitmapList& Bitmaps() { return *FBitmaps; }
  const TLuBitmapList& Bitmaps() const { return *FBitmaps; }

  // --- files and streams
  // True when a skin was read; false when no file or filter was found.
  bool LoadFromFile(const std::string& name);
  // Writes with the filter of the name's extension, else DefaultFilter. The
  // file appears only once the whole skin is written.
  void SaveToFile(const std::string& name);
  // DefaultFilter's format from the stream's position.
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream);

  // --- changes
  // Puts `replacement` in the place of `old` (taking old's name), lets every
  // object resolve its pictures again and frees `old`. Nothing happens unless
  // the source holds bitmaps and objects and `old` is one of its bitmaps.
  // Private copies of objects still point at `old`: drop them first.
  void ReplaceBitmap(TLuBitmap* old, std::unique_ptr<TLuBitmap> replacement);
  // Shifts bitmaps and objects by the difference to the hue they carry.
  void SetDeltaHue(int value);
  int DeltaHue() const { return FDeltaHue; }
  int AppliedHue() const { return FAppliedHue; }
  // The fix-up after every load: the client object of each tree is unmasked.
  void CheckingObject();
  bool Changing() const { return FChanging; }
  void SetChanging(bool changing) { FChanging = changing; }

  // Exchanges the whole content (header, bitmaps, objects, hue fields) with
  // `other`; objects keep pointing at the bitmap list they were loaded with.
  void SwapContent(TLuSkinSource& other);

private:
  template <class TRead>
  void LoadAllOrNothing(const std::string& origin, TRead&& read);

  std::string FSkinName;
  std::string FAuthorURL;
  std::string FSkinVersion;
  std::string FAuthor;
  std::string FAuthorEMail;
  std::vector<std::unique_ptr<TLuSkinObject>> FObjects;
  std::unique_ptr<TLuBitmapList> FBitmaps;
  bool FChanging = false;
  int FDeltaHue = 0;
  int FAppliedHue = 0;
};
