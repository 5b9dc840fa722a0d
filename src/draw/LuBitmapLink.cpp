/*
 * Resolves skin picture links against the skin's bitmap list and records where the linked
 * rectangle holds see-through pixels. Resolve calls LookUp, which asks TLuBitmapList for a
 * matching bitmap; the list builds a fresh link through TLuBitmap::GetBitmapLink, and Assign
 * copies it into this link. A CheckingMasked form then scans the rectangle, clipped to the bitmap,
 * and sets the flags. The list owns its bitmaps; links hold raw pointers into it.
 */
#include "draw/LuBitmapLink.h"

#include "draw/KColor.h"
#include "draw/LuBitmap.h"

#include "platform/framework/Published.h"

#include <algorithm>
#include <cstdint>

namespace {

bool IsSeeThrough(TKColor pixel) {
  // ckNone never counts, whatever its alpha bits; ckTransparent always does; any other pixel
  // counts when its alpha is below 255.
  return pixel != ckNone && (pixel == ckTransparent || KColorAlpha(pixel) < 255);
}

// Letter case folded the way skin names compare: ASCII letters only, so the
// bytes of double-byte characters stay as they are.
std::string LowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
  return lower;
}

// A rectangle (right and bottom exclusive) in link-relative coordinates.
struct TArea {
  int64_t Left, Top, Right, Bottom;
  bool Contains(int64_t x, int64_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
};

}  // namespace

DEFINE_CLASS(TLuBitmapLink,
  PUBLISHED(TLuBitmapLink, Name, Name, SetName),
  PUBLISHED(TLuBitmapLink, Left, Left, SetLeft),
  PUBLISHED(TLuBitmapLink, Top, Top, SetTop),
  PUBLISHED(TLuBitmapLink, Right, Right, SetRight),
  PUBLISHED(TLuBitmapLink, Bottom, Bottom, SetBottom))

TLuBitmapLink::TLuBitmapLink(TLuBitmap* image, const std::string& name, const TRect& rect)
    : FImage(image), FName(name), FRect(rect) {}

void TLuBitmapLink::Assign(const TPersistent* source) {
  const auto* link = dynamic_cast<const TLuBitmapLink*>(source);
  // The flags are copied with the bitmap, so a copied link needs no rescan.
  if (!link) return inherited::Assign(source);
  FImage = link->FImage;
  FName = link->FName;
  FRect = link->FRect;
  FMasked = link->FMasked;
  FMaskedBorder = link->FMaskedBorder;
  FMaskedAngles = link->FMaskedAngles;
}

bool TLuBitmapLink::Assigned() const {
  // Computed in 64 bits so that width times height of a rectangle from a skin file cannot overflow
  // int.
  return FImage != nullptr && (int64_t(FRect.Right) - FRect.Left) * (int64_t(FRect.Bottom) - FRect.Top) > 0;
}

void TLuBitmapLink::ClearFlags() {
  FMasked = false;
  FMaskedBorder = false;
  FMaskedAngles = false;
}

TRect TLuBitmapLink::ScannedArea() const {
  // Only pixels inside the bitmap are scanned (by row address).
  return FImage ? FRect.Intersect(FImage->Bounds()) : TRect{};
}

void TLuBitmapLink::CheckingMasked() {
  ClearFlags();
  const TRect area = ScannedArea();
  // The scan stops at the first see-through pixel, since Masked is the only flag this form sets.
  for (int y = area.Top; y < area.Bottom && !FMasked; ++y) {
    const TKColor* row = FImage->GetPixelPtr(0, y);
    for (int x = area.Left; x < area.Right && !FMasked; ++x) FMasked = IsSeeThrough(row[x]);
  }
}

void TLuBitmapLink::CheckingMasked(const TRect& margins) {
  if (margins == TRect{}) {
    CheckingMasked();
    return;
  }
  ClearFlags();
  // Areas in link-relative coordinates, 64-bit so that no rectangle from a skin file overflows.
  const int64_t w = int64_t(FRect.Right) - FRect.Left;
  const int64_t h = int64_t(FRect.Bottom) - FRect.Top;
  const int64_t mL = margins.Left;
  const int64_t mT = margins.Top;
  const int64_t mR = margins.Right;
  const int64_t mB = margins.Bottom;
  // For a 20 by 10 rectangle with margins left 3, top 2, right 4, bottom 1: the top-left corner is
  // (0, 0, 3, 2), the centre (3, 2, 16, 9), and a see-through pixel at (17, 5) lies in the right
  // edge (16, 2, 20, 9), setting MaskedBorder.
  const TArea corners[] = {{0, 0, mL, mT}, {w - mR, 0, w, mT}, {w - mR, h - mB, w, h}, {0, h - mB, mL, h}};
  const TArea edges[] = {
      {mL, 0, w - mR, mT}, {mL, h - mB, w - mR, h}, {0, mT, mL, h - mB}, {w - mR, mT, w, h - mB}};
  const TArea centre{mL, mT, w - mR, h - mB};
  auto inAny = [](const auto& areas, int64_t x, int64_t y) {
    return std::any_of(std::begin(areas), std::end(areas), [=](const TArea& a) { return a.Contains(x, y); });
  };
  const TRect area = ScannedArea();
  // This scan visits every pixel, since any of the three flags may still be unset.
  for (int y = area.Top; y < area.Bottom; ++y) {
    const TKColor* row = FImage->GetPixelPtr(0, y);
    for (int x = area.Left; x < area.Right; ++x) {
      if (!IsSeeThrough(row[x])) continue;
      const int64_t px = int64_t(x) - FRect.Left;
      const int64_t py = int64_t(y) - FRect.Top;
      FMaskedAngles = FMaskedAngles || inAny(corners, px, py);
      FMaskedBorder = FMaskedBorder || inAny(edges, px, py);
      FMasked = FMasked || centre.Contains(px, py);
    }
  }
}

bool TLuBitmapLink::LookUp(const TLuBitmapList* bitmaps) {
  if (!bitmaps) return false;
  // The found link is temporary: Assign copies its fields and it is freed on return.
  const std::unique_ptr<TLuBitmapLink> found = bitmaps->GetBitmapLink(FName, FRect);
  if (!found) return false;
  Assign(found.get());
  return true;
}

void TLuBitmapLink::Resolve(const TLuBitmapList* bitmaps) {
  // Classification runs only after a successful lookup, so an unresolved link keeps its previous
  // flags.
  if (LookUp(bitmaps)) CheckingMasked();
}

void TLuBitmapLink::Resolve(const TLuBitmapList* bitmaps, const TRect& margins) {
  if (LookUp(bitmaps)) CheckingMasked(margins);
}

TLuBitmapList::TLuBitmapList() = default;
TLuBitmapList::~TLuBitmapList() = default;

TLuBitmap* TLuBitmapList::Add(std::unique_ptr<TLuBitmap> bitmap) {
  FItems.push_back(std::move(bitmap));
  return FItems.back().get();
}

TLuBitmap* TLuBitmapList::GetBitmap(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return FItems[size_t(index)].get();
}

int TLuBitmapList::IndexOf(const TLuBitmap* bitmap) const {
  const auto match = std::find_if(FItems.begin(), FItems.end(), [&](const auto& item) { return item.get() == bitmap; });
  return match == FItems.end() ? -1 : int(match - FItems.begin());
}

std::unique_ptr<TLuBitmap> TLuBitmapList::Replace(int index, std::unique_ptr<TLuBitmap> bitmap) {
  // at() throws std::out_of_range for a bad index; swap leaves the old bitmap in the parameter,
  // which is returned.
  FItems.at(size_t(index)).swap(bitmap);
  return bitmap;
}

std::unique_ptr<TLuBitmapLink> TLuBitmapList::GetBitmapLink(std::string_view name, const TRect& rect) const {
  const std::string wanted = LowerCase(name);
  // Searching from the back makes the last-added of same-named bitmaps win; both names are folded
  // on each comparison.
  const auto match = std::find_if(FItems.rbegin(), FItems.rend(),
                                  [&](const auto& bitmap) { return LowerCase(bitmap->Name()) == wanted; });
  if (match == FItems.rend()) return nullptr;
  return (*match)->GetBitmapLink(rect);
}

// Links pointing at these bitmaps no longer refer to live bitmaps after this.
void TLuBitmapList::Clear() { FItems.clear(); }
