// TImage: shows a picture unscaled from its top-left corner, or stretched to
// its bounds (Stretch), or centred in them (Center); a window-less control
// with the usual mouse events. Whatever the picture does not cover shows the
// parent. The image repaints whenever its picture changes (a new graphic
// assigned, a file loaded, the bitmap drawn into).
#pragma once

#include "platform/forms/Graphic.h"
#include "platform/forms/GraphicControl.h"

class TImage : public TGraphicControl {
  DECLARE_CLASS(TImage, TGraphicControl)

public:
  explicit TImage(TComponent* owner);
  ~TImage() override;

  TPicture& Picture() { return *FPicture; }
  TPicture* GetPicture() const { return FPicture.get(); }
  void SetPicture(TPicture* picture) { FPicture->Assign(picture); }
  bool GetStretch() const { return FStretch; }
  void SetStretch(bool on);
  bool GetCenter() const { return FCenter; }
  void SetCenter(bool on);
  // Where the picture lands, in client coordinates.
  TRect DestRect() const;

protected:
  void Paint() override;

private:
  void PictureChanged(TObject* sender);
  std::unique_ptr<TPicture> FPicture;
  bool FStretch = false;
  bool FCenter = false;
};
