/*
 * Implements the first family of bitmap skin objects. TLuBitmapObject paints its current picture
 * (PaintBitmap) either whole or in nine slices, then its text and its aligned children.
 * TLuActiveBitmap and TLuButtonObject choose the picture by wrapping the inherited Draw in
 * WithBitmap, and TLuActiveBitmap also swaps the font. Links are resolved against the skin's
 * bitmaps and margins in AfterLoad. CreateRegion builds a region by painting the object onto a
 * transparent bitmap.
 */
#include "skin/objects/BitmapObjects.h"

#include "draw/LuBitmap.h"

#include "platform/framework/Published.h"

DEFINE_CLASS(TLuBitmapObject,
  PUBLISHED(TLuBitmapObject, Bitmap, Bitmap, SetBitmap),
  PUBLISHED(TLuBitmapObject, TileStyle, TileStyle, SetTileStyle),
  PUBLISHED(TLuBitmapObject, BorderTileStyle, BorderTileStyle, SetBorderTileStyle),
  PUBLISHED(TLuBitmapObject, MaskedBorder, MaskedBorder, SetMaskedBorder),
  PUBLISHED(TLuBitmapObject, MaskedAngles, MaskedAngles, SetMaskedAngles))

DEFINE_CLASS(TLuActiveBitmap,
  PUBLISHED(TLuActiveBitmap, ActiveBitmap, ActiveBitmap, SetActiveBitmap),
  PUBLISHED(TLuActiveBitmap, ActiveFont, ActiveFont, SetActiveFont))

DEFINE_CLASS(TLuButtonObject,
  PUBLISHED(TLuButtonObject, BitmapFocused, BitmapFocused, SetBitmapFocused),
  PUBLISHED(TLuButtonObject, BitmapHot, BitmapHot, SetBitmapHot),
  PUBLISHED(TLuButtonObject, BitmapPressed, BitmapPressed, SetBitmapPressed),
  PUBLISHED(TLuButtonObject, BitmapDisabled, BitmapDisabled, SetBitmapDisabled))

// --- TLuBitmapObject

TLuBitmapObject::TLuBitmapObject(TComponent* owner)
    : TLuSkinObject(owner), FBitmap(std::make_unique<TLuBitmapLink>()) {}

TLuBitmapObject::~TLuBitmapObject() = default;

void TLuBitmapObject::Assign(const TPersistent* source) {
  inherited::Assign(source);
  auto other = dynamic_cast<const TLuBitmapObject*>(source);
  // For a source of another class, or this object itself, only the inherited part runs.
  if (!other || other == this) return;
  FBitmap->Assign(other->FBitmap.get());
  FTileStyle = other->FTileStyle;
  FBorderTileStyle = other->FBorderTileStyle;
  FMaskedBorder = other->FMaskedBorder;
  FMaskedAngles = other->FMaskedAngles;
}

void TLuBitmapObject::ResolveLink(TLuBitmapLink& link) const { link.Resolve(Bitmaps(), Margins()); }

void TLuBitmapObject::AfterLoad() {
  inherited::AfterLoad();
  ResolveLink(*FBitmap);
}

void TLuBitmapObject::Draw(TDC& canvas) {
  // When the current picture is unassigned or the object is empty, nothing is painted, not even
  // the text or children.
  if (!PaintBitmap().Assigned() || Width() <= 0 || Height() <= 0) return;
  if (Margins() == TRect{})
    DrawNormal(canvas);
  else
    DrawNineSlices(canvas);
  DrawObjectText(canvas);
  Aligning();
  DrawChild(canvas);
}

void TLuBitmapObject::DrawNormal(TDC& canvas) {
  const TLuBitmapLink& link = PaintBitmap();
  DrawPicturePiece(canvas, *link.Image(), link.Rect(), BoundsRect(), BoundsRect(), FTileStyle, link.Masked());
}

void TLuBitmapObject::DrawRect(TDC& canvas, const TRect& source, const TRect& dest, TscTileStyle style,
                               bool transparent) {
  // `dest` is relative to the object and is shifted by Left and Top: a dest of (0,0,10,10) on an
  // object at (20,5) paints at (20,5,30,15).
  DrawPicturePiece(canvas, *PaintBitmap().Image(), source, dest.Offset(Left(), Top()), BoundsRect(), style,
                   transparent);
}

void TLuBitmapObject::DrawNineSlices(TDC& canvas) {
  const TLuBitmapLink& link = PaintBitmap();
  const TLuBitmap& image = *link.Image();
  for (const TNineSlicePiece& piece : NineSlicePieces(link.Rect(), Margins(), BoundsRect())) {
    // Each part has its own mask flag: Masked for the centre, MaskedBorder for the edges,
    // MaskedAngles for the corners.
    switch (piece.Part) {
      case TNineSlicePart::Centre:
        DrawPicturePiece(canvas, image, piece.Source, piece.Dest, BoundsRect(), FTileStyle, link.Masked());
        break;
      case TNineSlicePart::Edge:
        DrawPicturePiece(canvas, image, piece.Source, piece.Dest, BoundsRect(), FBorderTileStyle, link.MaskedBorder());
        break;
      case TNineSlicePart::Corner:
        // Corners are copied at their source size to the piece's top-left, with no tile style.
        image.Draw(canvas, piece.Dest.Left, piece.Dest.Top, piece.Source, link.MaskedAngles());
        break;
    }
  }
}

std::optional<TRegion> TLuBitmapObject::CreateRegion() {
  // This checks FBitmap itself, not PaintBitmap, so an object without a normal picture gets no
  // region.
  if (!FBitmap->Assigned() || Width() <= 0 || Height() <= 0) return std::nullopt;
  // Client areas and unmasked objects take their full rectangle; only masked objects are traced
  // from pixels.
  if (Kind() == skClient || !Masked()) return TRegion(BoundsRect());
  const TRect bounds = BoundsRect();
  TLuBitmap picture;
  picture.SetSize(Width(), Height());
  picture.Clear(ckTransparent);
  // The object is drawn at the origin of a bitmap its own size, and TRestoreBounds puts the bounds
  // back even if Draw throws. Example: bounds (30,40,130,90) paint into a 100x50 bitmap, and the
  // region is offset by (30,40).
  SetBoundsRect({0, 0, Width(), Height()});
  struct TRestoreBounds {
    TLuBitmapObject& Object;
    TRect Bounds;
    ~TRestoreBounds() { Object.SetBoundsRect(Bounds); }
  } restore{*this, bounds};
  Draw(*picture.DC());
  return CreateRegionFromBitmap(picture, bounds.Left, bounds.Top);
}

// --- TLuActiveBitmap

TLuActiveBitmap::TLuActiveBitmap(TComponent* owner)
    : TLuBitmapObject(owner), FActiveBitmap(std::make_unique<TLuBitmapLink>()), FActiveFont(std::make_unique<TFont>()) {}

TLuActiveBitmap::~TLuActiveBitmap() = default;

void TLuActiveBitmap::Assign(const TPersistent* source) {
  inherited::Assign(source);
  auto other = dynamic_cast<const TLuActiveBitmap*>(source);
  if (!other || other == this) return;
  FActiveBitmap->Assign(other->FActiveBitmap.get());
  FActiveFont->Assign(other->FActiveFont.get());
}

TFont* TLuActiveBitmap::GetFont() const {
  // Hot and focused objects answer ActiveFont, so text drawn in those states uses it.
  return State() == ssHot || State() == ssFocused ? FActiveFont.get() : inherited::GetFont();
}

void TLuActiveBitmap::AfterLoad() {
  inherited::AfterLoad();
  ResolveLink(*FActiveBitmap);
}

void TLuActiveBitmap::Draw(TDC& canvas) {
  // Active() lights the object as well; the active picture replaces the current one only while it
  // is assigned.
  bool lit = Active() || State() == ssHot || State() == ssFocused;
  if (lit && FActiveBitmap->Assigned())
    WithBitmap(FActiveBitmap.get(), [&] { inherited::Draw(canvas); });
  else
    inherited::Draw(canvas);
}

void TLuActiveBitmap::SetCharset(TFontCharset charset) {
  inherited::SetCharset(charset);
  // ActiveFont takes the character set too, so text drawn in any state gets it.
  FActiveFont->SetCharset(charset);
}

// --- TLuButtonObject

TLuButtonObject::TLuButtonObject(TComponent* owner)
    : TLuBitmapObject(owner),
      FBitmapFocused(std::make_unique<TLuBitmapLink>()),
      FBitmapHot(std::make_unique<TLuBitmapLink>()),
      FBitmapPressed(std::make_unique<TLuBitmapLink>()),
      FBitmapDisabled(std::make_unique<TLuBitmapLink>()) {}

TLuButtonObject::~TLuButtonObject() = default;

void TLuButtonObject::Assign(const TPersistent* source) {
  inherited::Assign(source);
  auto other = dynamic_cast<const TLuButtonObject*>(source);
  if (!other || other == this) return;
  FBitmapFocused->Assign(other->FBitmapFocused.get());
  FBitmapHot->Assign(other->FBitmapHot.get());
  FBitmapPressed->Assign(other->FBitmapPressed.get());
  FBitmapDisabled->Assign(other->FBitmapDisabled.get());
}

void TLuButtonObject::AfterLoad() {
  inherited::AfterLoad();
  for (TLuBitmapLink* link : {FBitmapFocused.get(), FBitmapHot.get(), FBitmapPressed.get(), FBitmapDisabled.get()})
    ResolveLink(*link);
}

// Only the state's own picture counts: a focused button without a focused
// picture shows the normal one, not the hot one.
TLuBitmapLink* TLuButtonObject::StatePicture() const {
  switch (State()) {
    case ssFocused: return FBitmapFocused->Assigned() ? FBitmapFocused.get() : Bitmap();
    case ssHot: return FBitmapHot->Assigned() ? FBitmapHot.get() : Bitmap();
    case ssDisabled: return FBitmapDisabled->Assigned() ? FBitmapDisabled.get() : Bitmap();
    case ssPressed: return FBitmapPressed->Assigned() ? FBitmapPressed.get() : Bitmap();
    default: return Bitmap();
  }
}

void TLuButtonObject::Draw(TDC& canvas) {
  if (!Bitmap()->Assigned() || Width() <= 0 || Height() <= 0) return;
  // The normal Bitmap must be assigned even when a state picture is, so a button without Bitmap
  // paints nothing in any state.
  WithBitmap(StatePicture(), [&] { inherited::Draw(canvas); });
}
