/*
 * Implements the nine-slice box objects. TLuBitmapBoxObject paints a picture in slices cut by its
 * margins. Its two descendants only choose that picture per state, through PictureIfAssigned,
 * which falls back to Bitmap. State links are resolved in AfterLoad after the inherited ones, and
 * Assign copies them only from an object of the same class.
 */
#include "skin/objects/BitmapBoxObjects.h"

#include "platform/framework/Published.h"

// Stored after the inherited properties, in this order.
DEFINE_CLASS(TLuBitmapBoxObject,
  PUBLISHED(TLuBitmapBoxObject, BorderTileStyle, BorderTileStyle, SetBorderTileStyle))

DEFINE_CLASS(TLuActiveBitmapBoxObject,
  PUBLISHED(TLuActiveBitmapBoxObject, FocusedBitmap, FocusedBitmap, SetFocusedBitmap))

DEFINE_CLASS(TLuButtonBitmapBoxObject,
  PUBLISHED(TLuButtonBitmapBoxObject, HotBitmap, HotBitmap, SetHotBitmap),
  PUBLISHED(TLuButtonBitmapBoxObject, FocusedBitmap, FocusedBitmap, SetFocusedBitmap),
  PUBLISHED(TLuButtonBitmapBoxObject, PressedBitmap, PressedBitmap, SetPressedBitmap),
  PUBLISHED(TLuButtonBitmapBoxObject, DisabledBitmap, DisabledBitmap, SetDisabledBitmap))

// --- TLuBitmapBoxObject

TLuBitmapBoxObject::TLuBitmapBoxObject(TComponent* owner) : TLuBitmapSkinObject(owner) {}

void TLuBitmapBoxObject::Assign(const TPersistent* source) {
  inherited::Assign(source);
  if (auto other = dynamic_cast<const TLuBitmapBoxObject*>(source)) FBorderTileStyle = other->FBorderTileStyle;
}

void TLuBitmapBoxObject::PaintPicture(TDC& canvas, const TLuBitmapLink& picture) {
  // Zero margins leave the picture to the inherited PaintPicture as one piece.
  if (Margins() == TRect{}) return inherited::PaintPicture(canvas, picture);
  const TRect bounds = BoundsRect();
  for (const TNineSlicePiece& piece : NineSlicePieces(picture.Rect(), Margins(), bounds)) {
    // Corner destinations have their source's size: stretching them is a plain copy.
    const TscTileStyle style = piece.Part == TNineSlicePart::Centre ? TileStyle()
                               : piece.Part == TNineSlicePart::Edge ? FBorderTileStyle
                                                                    : tsStretch;
    // Every piece uses picture.Masked(); unlike TLuBitmapObject, the edges and corners have no
    // mask flags of their own.
    DrawPicturePiece(canvas, *picture.Image(), piece.Source, piece.Dest, bounds, style, picture.Masked());
  }
}

const TLuBitmapLink& TLuBitmapBoxObject::PictureIfAssigned(const TLuBitmapLink& statePicture) const {
  const TLuBitmapLink& normal = *Bitmap();
  // Example: with Bitmap and HotBitmap both assigned, the hot state gets HotBitmap; if either is
  // unassigned, it gets Bitmap.
  return normal.Assigned() && statePicture.Assigned() ? statePicture : normal;
}

// --- TLuActiveBitmapBoxObject

TLuActiveBitmapBoxObject::TLuActiveBitmapBoxObject(TComponent* owner)
    : TLuBitmapBoxObject(owner), FFocusedBitmap(std::make_unique<TLuBitmapLink>()) {}

TLuActiveBitmapBoxObject::~TLuActiveBitmapBoxObject() = default;

void TLuActiveBitmapBoxObject::Assign(const TPersistent* source) {
  inherited::Assign(source);
  auto other = dynamic_cast<const TLuActiveBitmapBoxObject*>(source);
  // For a source of another class, or this object itself, only the inherited part runs.
  if (!other || other == this) return;
  FFocusedBitmap->Assign(other->FFocusedBitmap.get());
}

void TLuActiveBitmapBoxObject::AfterLoad() {
  inherited::AfterLoad();
  // The focused link is resolved after the inherited links, so Picture() can use it once the skin
  // is loaded.
  ResolveLink(*FFocusedBitmap);
}

const TLuBitmapLink& TLuActiveBitmapBoxObject::Picture() const {
  // Hot and focused share FocusedBitmap; every other state, pressed and disabled included, shows
  // Bitmap.
  if (State() == ssFocused || State() == ssHot) return PictureIfAssigned(*FFocusedBitmap);
  return *Bitmap();
}

// --- TLuButtonBitmapBoxObject

TLuButtonBitmapBoxObject::TLuButtonBitmapBoxObject(TComponent* owner)
    : TLuBitmapBoxObject(owner),
      FHotBitmap(std::make_unique<TLuBitmapLink>()),
      FFocusedBitmap(std::make_unique<TLuBitmapLink>()),
      FPressedBitmap(std::make_unique<TLuBitmapLink>()),
      FDisabledBitmap(std::make_unique<TLuBitmapLink>()) {}

TLuButtonBitmapBoxObject::~TLuButtonBitmapBoxObject() = default;

void TLuButtonBitmapBoxObject::Assign(const TPersistent* source) {
  inherited::Assign(source);
  auto other = dynamic_cast<const TLuButtonBitmapBoxObject*>(source);
  if (!other || other == this) return;
  FHotBitmap->Assign(other->FHotBitmap.get());
  FFocusedBitmap->Assign(other->FFocusedBitmap.get());
  FPressedBitmap->Assign(other->FPressedBitmap.get());
  FDisabledBitmap->Assign(other->FDisabledBitmap.get());
}

void TLuButtonBitmapBoxObject::AfterLoad() {
  inherited::AfterLoad();
  // All four state links are resolved the same way, after the inherited ones.
  for (TLuBitmapLink* link : {FFocusedBitmap.get(), FHotBitmap.get(), FPressedBitmap.get(), FDisabledBitmap.get()})
    ResolveLink(*link);
}

const TLuBitmapLink& TLuButtonBitmapBoxObject::Picture() const {
  switch (State()) {
    case ssFocused: return PictureIfAssigned(*FFocusedBitmap);
    case ssHot: return PictureIfAssigned(*FHotBitmap);
    case ssDisabled: return PictureIfAssigned(*FDisabledBitmap);
    case ssPressed: return PictureIfAssigned(*FPressedBitmap);
    // ssNormal and any other state show Bitmap.
    default: return *Bitmap();
  }
}
