// TLuBitmapLink: a named rectangle of one bitmap of a skin, as skin objects
// publish their pictures (Name, Left, Top, Right, Bottom; right and bottom
// exclusive). A link read from a skin file holds only those; Resolve finds its
// bitmap in the skin's TLuBitmapList and classifies which parts of the
// rectangle hold see-through pixels (exactly ckTransparent, or alpha below
// 255), which decides the pieces later drawn with colour keying:
//   Masked        the rectangle (its centre area when margins are given)
//   MaskedBorder  one of the four edge areas between the margins
//   MaskedAngles  one of the four corner areas
// The link does not own its bitmap; the skin's list must outlive it. Name and
// the four coordinates are published, so links stream as nested properties of
// the skin objects that own them.
//
// TLuBitmapList: the skin's ordered list of bitmaps, which it owns.
#pragma once

#include "platform/framework/Persistent.h"
#include "platform/gfx/Geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TLuBitmap;
class TLuBitmapList;

class TLuBitmapLink : public TPersistent {
  DECLARE_CLASS(TLuBitmapLink, TPersistent)

public:
  TLuBitmapLink() = default;
  TLuBitmapLink(TLuBitmap* image, const std::string& name, const TRect& rect);

  // From another link: its bitmap, rectangle, name and flags; anything else
  // fails with the framework's assignment error.
  void Assign(const TPersistent* source) override;

  const std::string& Name() const { return FName; }
  void SetName(const std::string& name) { FName = name; }
  int Left() const { return FRect.Left; }
  int Top() const { return FRect.Top; }
  int Right() const { return FRect.Right; }
  int Bottom() const { return FRect.Bottom; }
  void SetLeft(int value) { FRect.Left = value; }
  void SetTop(int value) { FRect.Top = value; }
  void SetRight(int value) { FRect.Right = value; }
  void SetBottom(int value) { FRect.Bottom = value; }
  const TRect& Rect() const { return FRect; }

  TLuBitmap* Image() const { return FImage; }
  bool Masked() const { return FMasked; }
  bool MaskedBorder() const { return FMaskedBorder; }
  bool MaskedAngles() const { return FMaskedAngles; }
  // A bitmap is set and the rectangle's width times height is positive.
  bool Assigned() const;

  // Masked := the rectangle holds a see-through pixel; the other flags are cleared.
  void CheckingMasked();
  // With margins (a rectangle of left, top, right and bottom widths) that are
  // all 0 this is the plain check; otherwise every see-through pixel sets the
  // flag of each of the nine areas it falls in.
  void CheckingMasked(const TRect& margins);

  // Looks Name (ignoring letter case) and the rectangle up in `bitmaps` and,
  // when found, takes the found link's place and classifies it: second-generation
  // objects without margins, first-generation ones with theirs. A link whose
  // bitmap is not found, or with no list, stays as it is.
  void Resolve(const TLuBitmapList* bitmaps);
  void Resolve(const TLuBitmapList* bitmaps, const TRect& margins);

private:
  bool LookUp(const TLuBitmapList* bitmaps);
  TRect ScannedArea() const;
  void ClearFlags();

  TLuBitmap* FImage = nullptr;
  std::string FName;
  TRect FRect;
  bool FMasked = false;
  bool FMaskedBorder = false;
  bool FMaskedAngles = false;
};

class TLuBitmapList {
public:
  TLuBitmapList();
  ~TLuBitmapList();
  TLuBitmapList(const TLuBitmapList&) = delete;
  TLuBitmapList& operator=(const TLuBitmapList&) = delete;

  int Count() const { return int(FItems.size()); }
  // Appends a bitmap; the list owns it from now on.
  TLuBitmap* Add(std::unique_ptr<TLuBitmap> bitmap);
  // Null outside 0..Count-1.
  TLuBitmap* GetBitmap(int index) const;
  // The position of `bitmap` in the list; -1 when the list does not hold it.
  int IndexOf(const TLuBitmap* bitmap) const;
  // Puts `bitmap` at `index` (0..Count-1) and hands back the one it replaces.
  std::unique_ptr<TLuBitmap> Replace(int index, std::unique_ptr<TLuBitmap> bitmap);
  // A new link to `rect` of the last bitmap whose Name equals `name` ignoring
  // letter case, carrying that bitmap's own spelling; null when none matches.
  std::unique_ptr<TLuBitmapLink> GetBitmapLink(std::string_view name, const TRect& rect) const;
  // Frees every bitmap.
  void Clear();

private:
  std::vector<std::unique_ptr<TLuBitmap>> FItems;
};
