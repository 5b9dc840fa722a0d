// TLuLinkSkinObject: a place-holder for a real control of the window, named
// by LinkControl. The window frame gives that control the object's rectangle
// (or hides it when the object lies outside its owner), so a skin can place
// controls. At run time it paints nothing; in the editing display (ssDesign)
// it shows a white box naming the control.
#pragma once

#include "skin/objects/SkinObject.h"

#include <string>

class TLuLinkSkinObject : public TLuSkinObject {
  DECLARE_CLASS(TLuLinkSkinObject, TLuSkinObject)

public:
  explicit TLuLinkSkinObject(TComponent* owner);

  void Assign(const TPersistent* source) override;

  // The Name of the control this object places (GBK).
  const std::string& LinkControl() const { return FLinkControl; }
  void SetLinkControl(const std::string& name) { FLinkControl = name; }

  void Draw(TDC& canvas) override;

private:
  std::string FLinkControl;
};
