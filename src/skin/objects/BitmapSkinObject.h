// The picture objects of the second family:
//   TLuBitmapSkinObject      one picture from a skin bitmap, tiled, stretched
//                            or centred over the object's rectangle
//   TLuFormBitmapSkinObject  a second picture while the window is inactive
// Unlike the first family they paint their picture and text but never their
// children, and classify their pictures without margins: a picture with any
// see-through pixel is drawn keyed as a whole. Subclasses pick the picture of
// the current state (Picture) and how it covers the rectangle (PaintPicture).
#pragma once

#include "skin/objects/PicturePieces.h"
#include "skin/objects/SkinObject.h"

#include "draw/LuBitmapLink.h"

#include <memory>

class TLuBitmapSkinObject : public TLuSkinObject {
  DECLARE_CLASS(TLuBitmapSkinObject, TLuSkinObject)

public:
  explicit TLuBitmapSkinObject(TComponent* owner);
  ~TLuBitmapSkinObject() override;

  void Assign(const TPersistent* source) override;

  TLuBitmapLink* Bitmap() const { return FBitmap.get(); }
  void SetBitmap(TLuBitmapLink* link) { FBitmap->Assign(link); }  // copies
  TscTileStyle TileStyle() const { return FTileStyle; }
  void SetTileStyle(TscTileStyle style) { FTileStyle = style; }

  // The children first, then Bitmap resolved against the skin's bitmaps.
  void AfterLoad() override;
  // The current picture, then the text; nothing without a picture or area.
  void Draw(TDC& canvas) override;
  // The bounds for skClient; otherwise cut from what Draw paints (whatever
  // Masked says); none without Bitmap.
  std::optional<TRegion> CreateRegion() override;

protected:
  // The picture of the current state; Bitmap here.
  virtual const TLuBitmapLink& Picture() const { return *FBitmap; }
  // `picture` over the bounds with TileStyle, keyed when it has see-through pixels.
  virtual void PaintPicture(TDC& canvas, const TLuBitmapLink& picture);
  // Resolves and classifies `link` (without margins) against the skin's bitmaps.
  void ResolveLink(TLuBitmapLink& link) const { link.Resolve(Bitmaps()); }

private:
  std::unique_ptr<TLuBitmapLink> FBitmap;
  TscTileStyle FTileStyle = tsTile;
};

class TLuFormBitmapSkinObject : public TLuBitmapSkinObject {
  DECLARE_CLASS(TLuFormBitmapSkinObject, TLuBitmapSkinObject)

public:
  explicit TLuFormBitmapSkinObject(TComponent* owner);
  ~TLuFormBitmapSkinObject() override;

  void Assign(const TPersistent* source) override;

  TLuBitmapLink* InactiveBitmap() const { return FInactiveBitmap.get(); }
  void SetInactiveBitmap(TLuBitmapLink* link) { FInactiveBitmap->Assign(link); }  // copies

  void AfterLoad() override;

protected:
  // InactiveBitmap while the window is inactive, when the skin has one.
  const TLuBitmapLink& Picture() const override;

private:
  std::unique_ptr<TLuBitmapLink> FInactiveBitmap;
};
