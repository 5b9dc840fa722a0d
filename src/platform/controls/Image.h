// TImage: shows a picture unscaled from its top-left corner (or stretched /
// centred when asked); a window-less control with the usual mouse events.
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

protected:
  void Paint() override;

private:
  void PictureChanged(TObject* sender);
  std::unique_ptr<TPicture> FPicture;
  bool FStretch = false;
  bool FCenter = false;
};
