// The box objects of the second family: pictures painted as nine slices, so
// frames, panels and button faces of any size keep their borders.
//   TLuBitmapBoxObject        one picture; the centre uses TileStyle, the four
//                             edges BorderTileStyle, the corners are copied
//                             unscaled; every piece is keyed when the picture
//                             has a see-through pixel anywhere
//   TLuActiveBitmapBoxObject  FocusedBitmap while hot or focused
//   TLuButtonBitmapBoxObject  a picture per control state
// A box whose normal Bitmap is not in the skin paints nothing in any state.
#pragma once

#include "skin/objects/BitmapSkinObject.h"

class TLuBitmapBoxObject : public TLuBitmapSkinObject {
  DECLARE_CLASS(TLuBitmapBoxObject, TLuBitmapSkinObject)

public:
  explicit TLuBitmapBoxObject(TComponent* owner);

  void Assign(const TPersistent* source) override;

  TscTileStyle BorderTileStyle() const { return FBorderTileStyle; }
  void SetBorderTileStyle(TscTileStyle style) { FBorderTileStyle = style; }

protected:
  // Nine slices with the margins; the whole picture when all four are 0.
  void PaintPicture(TDC& canvas, const TLuBitmapLink& picture) override;
  // The picture a state shows when the skin has it: `statePicture` when it
  // is assigned and Bitmap is too.
  const TLuBitmapLink& PictureIfAssigned(const TLuBitmapLink& statePicture) const;

private:
  TscTileStyle FBorderTileStyle = tsTile;
};

class TLuActiveBitmapBoxObject : public TLuBitmapBoxObject {
  DECLARE_CLASS(TLuActiveBitmapBoxObject, TLuBitmapBoxObject)

public:
  explicit TLuActiveBitmapBoxObject(TComponent* owner);
  ~TLuActiveBitmapBoxObject() override;

  void Assign(const TPersistent* source) override;

  TLuBitmapLink* FocusedBitmap() const { return FFocusedBitmap.get(); }
  void SetFocusedBitmap(TLuBitmapLink* link) { FFocusedBitmap->Assign(link); }  // copies

  void AfterLoad() override;

protected:
  const TLuBitmapLink& Picture() const override;

private:
  std::unique_ptr<TLuBitmapLink> FFocusedBitmap;
};

class TLuButtonBitmapBoxObject : public TLuBitmapBoxObject {
  DECLARE_CLASS(TLuButtonBitmapBoxObject, TLuBitmapBoxObject)

public:
  explicit TLuButtonBitmapBoxObject(TComponent* owner);
  ~TLuButtonBitmapBoxObject() override;

  void Assign(const TPersistent* source) override;

  TLuBitmapLink* HotBitmap() const { return FHotBitmap.get(); }
  void SetHotBitmap(TLuBitmapLink* link) { FHotBitmap->Assign(link); }  // copies
  TLuBitmapLink* FocusedBitmap() const { return FFocusedBitmap.get(); }
  void SetFocusedBitmap(TLuBitmapLink* link) { FFocusedBitmap->Assign(link); }
  TLuBitmapLink* PressedBitmap() const { return FPressedBitmap.get(); }
  void SetPressedBitmap(TLuBitmapLink* link) { FPressedBitmap->Assign(link); }
  TLuBitmapLink* DisabledBitmap() const { return FDisabledBitmap.get(); }
  void SetDisabledBitmap(TLuBitmapLink* link) { FDisabledBitmap->Assign(link); }

  void AfterLoad() override;

protected:
  // Only the state's own picture counts: a pressed box without PressedBitmap
  // shows Bitmap even when it has a HotBitmap.
  const TLuBitmapLink& Picture() const override;

private:
  std::unique_ptr<TLuBitmapLink> FHotBitmap;
  std::unique_ptr<TLuBitmapLink> FFocusedBitmap;
  std::unique_ptr<TLuBitmapLink> FPressedBitmap;
  std::unique_ptr<TLuBitmapLink> FDisabledBitmap;
};
