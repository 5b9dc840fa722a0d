/*
 * Implements the second family's picture objects. Each object owns its own link from construction,
 * Assign copies links and the tile style from a like object, and AfterLoad resolves the links
 * against the skin's bitmaps after the base loading. Draw asks the virtual Picture for the current
 * state's link and hands it to the virtual PaintPicture. So TLuFormBitmapSkinObject only overrides
 * Picture to swap in InactiveBitmap while the window is inactive.
 */
#include "skin/objects/BitmapSkinObject.h"

#include "platform/framework/Published.h"

// Stored after the base properties, in this order.
DEFINE_CLASS(TLuBitmapSkinObject,
  PUBLISHED(TLuBitmapSkinObject, Bitmap, Bitmap, SetBitmap),
  PUBLISHED(TLuBitmapSkinObject, TileStyle, TileStyle, SetTileStyle))

DEFINE_CLASS(TLuFormBitmapSkinObject,
  PUBLISHED(TLuFormBitmapSkinObject, InactiveBitmap, InactiveBitmap, SetInactiveBitmap))

// --- TLuBitmapSkinObject

TLuBitmapSkinObject::TLuBitmapSkinObject(TComponent* owner)
    : TLuSkinObject(owner), FBitmap(std::make_unique<TLuBitmapLink>()) {}

TLuBitmapSkinObject::~TLuBitmapSkinObject() = default;

void TLuBitmapSkinObject::Assign(const TPersistent* source) {
  inherited::Assign(source);
  // A source of another class copies only the base properties; copying from itself stops here
  // after the base call.
  auto other = dynamic_cast<const TLuBitmapSkinObject*>(source);
  if (!other || other == this) return;
  FBitmap->Assign(other->FBitmap.get());
  FTileStyle = other->FTileStyle;
}

void TLuBitmapSkinObject::AfterLoad() {
  inherited::AfterLoad();
  ResolveLink(*FBitmap);
}

void TLuBitmapSkinObject::Draw(TDC& canvas) {
  const TLuBitmapLink& picture = Picture();
  // Without an assigned picture or without area, even the text is skipped.
  if (!picture.Assigned() || Width() <= 0 || Height() <= 0) return;
  PaintPicture(canvas, picture);
  DrawObjectText(canvas);
}

void TLuBitmapSkinObject::PaintPicture(TDC& canvas, const TLuBitmapLink& picture) {
  // The bounds serve both as destination and as centring rectangle, so tsCenter centres the
  // picture in the object; keying follows the link's Masked flag.
  DrawPicturePiece(canvas, *picture.Image(), picture.Rect(), BoundsRect(), BoundsRect(), FTileStyle,
                   picture.Masked());
}

std::optional<TRegion> TLuBitmapSkinObject::CreateRegion() {
  // This checks Bitmap, not Picture: with Bitmap unassigned there is no region, even when
  // InactiveBitmap is set.
  if (!FBitmap->Assigned() || Width() <= 0 || Height() <= 0) return std::nullopt;
  if (Kind() == skClient) return TRegion(BoundsRect());
  // PaintedRegion calls the virtual Draw, so the region follows the picture of the current state.
  return PaintedRegion(*this);
}

// --- TLuFormBitmapSkinObject

TLuFormBitmapSkinObject::TLuFormBitmapSkinObject(TComponent* owner)
    : TLuBitmapSkinObject(owner), FInactiveBitmap(std::make_unique<TLuBitmapLink>()) {}

TLuFormBitmapSkinObject::~TLuFormBitmapSkinObject() = default;

void TLuFormBitmapSkinObject::Assign(const TPersistent* source) {
  inherited::Assign(source);
  auto other = dynamic_cast<const TLuFormBitmapSkinObject*>(source);
  if (!other || other == this) return;
  FInactiveBitmap->Assign(other->FInactiveBitmap.get());
}

void TLuFormBitmapSkinObject::AfterLoad() {
  inherited::AfterLoad();
  ResolveLink(*FInactiveBitmap);
}

const TLuBitmapLink& TLuFormBitmapSkinObject::Picture() const {
  // An unassigned InactiveBitmap falls back to Bitmap, so an inactive window keeps its active
  // picture.
  if (!Active() && FInactiveBitmap->Assigned()) return *FInactiveBitmap;
  return inherited::Picture();
}
