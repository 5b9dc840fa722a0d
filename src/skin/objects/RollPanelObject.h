// TLuRollPanelObject: a part of a window frame that rolls out from one edge
// and back in one step when its caption button asks (Roll). Rolled out, its
// width (rkLeft, rkRight) or height (rkTop, rkBottom) is RollValue; rolling
// back restores the size it had before (SavedSize). The edge opposite the
// roll direction stays in place, and the size goes through the bounds
// setters, so the panel's children are laid out again. Otherwise it paints,
// aligns and hit-tests as a plain skin object.
#pragma once

#include "skin/objects/SkinObject.h"

// Ordinals are stored in skins: keep the order.
enum TLuRollKind : int { rkLeft, rkTop, rkRight, rkBottom };
DECLARE_ENUM_INFO(TLuRollKind);

class TLuRollPanelObject : public TLuSkinObject {
  DECLARE_CLASS(TLuRollPanelObject, TLuSkinObject)

public:
  explicit TLuRollPanelObject(TComponent* owner);

  void Assign(const TPersistent* source) override;

  TLuRollKind RollKind() const { return FRollKind; }
  void SetRollKind(TLuRollKind kind) { FRollKind = kind; }
  // The width or height of the rolled-out panel.
  int RollValue() const { return FRollValue; }
  void SetRollValue(int value) { FRollValue = value; }
  // The width or height before the panel last rolled out.
  int SavedSize() const { return FSavedSize; }

  // Rolls out, or back when rolled out; nothing for a panel without an owner object.
  void Roll();

private:
  bool Horizontal() const { return FRollKind == rkLeft || FRollKind == rkRight; }
  int RolledSize() const { return Horizontal() ? Width() : Height(); }
  // The new width or height, keeping the edge opposite the roll direction.
  void Resize(int size);
  // Lets the window repaint before Roll returns.
  void OwnerUpdate();

  TLuRollKind FRollKind = rkLeft;
  int FRollValue = 0;
  int FSavedSize = 0;
};
