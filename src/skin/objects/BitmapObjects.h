// Skin objects painted from a picture: a rectangle of one of the skin's
// bitmaps (a TLuBitmapLink), stretched over the object's rectangle as nine
// slices when the object has margins.
//
//   TLuBitmapObject  one picture
//   TLuActiveBitmap  a second picture (and font) while the window is active
//                    or the control hot or focused
//   TLuButtonObject  a picture per control state (focused, hot, disabled, pressed)
//
// Links read from a skin hold only names and rectangles; AfterLoad resolves
// them against the skin's bitmaps and classifies their see-through parts
// with the object's margins, which decides which pieces are drawn keyed.
#pragma once

#include "skin/objects/PicturePieces.h"
#include "skin/objects/SkinObject.h"

#include "draw/LuBitmapLink.h"

class TLuBitmapObject : public TLuSkinObject {
  DECLARE_CLASS(TLuBitmapObject, TLuSkinObject)

public:
  explicit TLuBitmapObject(TComponent* owner);
  ~TLuBitmapObject() override;

  void Assign(const TPersistent* source) override;

  TLuBitmapLink* Bitmap() const { return FBitmap.get(); }
  void SetBitmap(TLuBitmapLink* link) { FBitmap->Assign(link); }
  TscTileStyle TileStyle() const { return FTileStyle; }
  void SetTileStyle(TscTileStyle style) { FTileStyle = style; }
  TscTileStyle BorderTileStyle() const { return FBorderTileStyle; }
  void SetBorderTileStyle(TscTileStyle style) { FBorderTileStyle = style; }
  // Tell a control that the picture has see-through edges or corners (the
  // link's own flags decide keying while painting).
  bool MaskedBorder() const { return FMaskedBorder; }
  void SetMaskedBorder(bool masked) { FMaskedBorder = masked; }
  bool MaskedAngles() const { return FMaskedAngles; }
  void SetMaskedAngles(bool masked) { FMaskedAngles = masked; }

  void AfterLoad() override;
  // The picture (nine slices with margins), the text, then the children laid out again.
  void Draw(TDC& canvas) override;
  // Cut from the painted picture when Masked (and not skClient), else the bounds.
  std::optional<TRegion> CreateRegion() override;

  // One piece: `source` of the picture into `dest` (relative to the object's
  // top-left corner) with a tile style; keyed when `transparent`.
  void DrawRect(TDC& canvas, const TRect& source, const TRect& dest, TscTileStyle style, bool transparent);
  // The whole picture, without margins.
  void DrawNormal(TDC& canvas);

protected:
  // Resolves `link` against the skin's bitmaps with this object's margins.
  void ResolveLink(TLuBitmapLink& link) const;
  // Runs `paint` with `link` as the picture Draw uses (put back on every way out).
  template <class TPaint>
  void WithBitmap(TLuBitmapLink* link, TPaint&& paint) {
    TTemporaryValue<TLuBitmapLink*> use(FPaintBitmap, link);
    paint();
  }
  const TLuBitmapLink& PaintBitmap() const { return FPaintBitmap ? *FPaintBitmap : *FBitmap; }

private:
  void DrawNineSlices(TDC& canvas);

  std::unique_ptr<TLuBitmapLink> FBitmap;
  TscTileStyle FTileStyle = tsTile;
  TscTileStyle FBorderTileStyle = tsTile;
  bool FMaskedBorder = true;
  bool FMaskedAngles = true;
  TLuBitmapLink* FPaintBitmap = nullptr;  // null: Bitmap
};

class TLuActiveBitmap : public TLuBitmapObject {
  DECLARE_CLASS(TLuActiveBitmap, TLuBitmapObject)

public:
  explicit TLuActiveBitmap(TComponent* owner);
  ~TLuActiveBitmap() override;

  void Assign(const TPersistent* source) override;

  TLuBitmapLink* ActiveBitmap() const { return FActiveBitmap.get(); }
  void SetActiveBitmap(TLuBitmapLink* link) { FActiveBitmap->Assign(link); }
  TFont* ActiveFont() const { return FActiveFont.get(); }
  void SetActiveFont(TFont* font) { FActiveFont->Assign(font); }

  // ActiveFont while hot or focused.
  TFont* GetFont() const override;
  void AfterLoad() override;
  // ActiveBitmap while the window is active or the control hot or focused.
  void Draw(TDC& canvas) override;
  void SetCharset(TFontCharset charset) override;

private:
  std::unique_ptr<TLuBitmapLink> FActiveBitmap;
  std::unique_ptr<TFont> FActiveFont;
};

class TLuButtonObject : public TLuBitmapObject {
  DECLARE_CLASS(TLuButtonObject, TLuBitmapObject)

public:
  explicit TLuButtonObject(TComponent* owner);
  ~TLuButtonObject() override;

  void Assign(const TPersistent* source) override;

  TLuBitmapLink* BitmapFocused() const { return FBitmapFocused.get(); }
  void SetBitmapFocused(TLuBitmapLink* link) { FBitmapFocused->Assign(link); }
  TLuBitmapLink* BitmapHot() const { return FBitmapHot.get(); }
  void SetBitmapHot(TLuBitmapLink* link) { FBitmapHot->Assign(link); }
  TLuBitmapLink* BitmapPressed() const { return FBitmapPressed.get(); }
  void SetBitmapPressed(TLuBitmapLink* link) { FBitmapPressed->Assign(link); }
  TLuBitmapLink* BitmapDisabled() const { return FBitmapDisabled.get(); }
  void SetBitmapDisabled(TLuBitmapLink* link) { FBitmapDisabled->Assign(link); }

  void AfterLoad() override;
  // The picture of the current state when the skin has one, else Bitmap.
  void Draw(TDC& canvas) override;

private:
  TLuBitmapLink* StatePicture() const;

  std::unique_ptr<TLuBitmapLink> FBitmapFocused;
  std::unique_ptr<TLuBitmapLink> FBitmapHot;
  std::unique_ptr<TLuBitmapLink> FBitmapPressed;
  std::unique_ptr<TLuBitmapLink> FBitmapDisabled;
};
