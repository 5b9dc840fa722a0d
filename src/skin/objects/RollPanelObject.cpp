#include "skin/objects/RollPanelObject.h"

#include "platform/framework/Published.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>

DEFINE_ENUM_INFO(TLuRollKind, rkLeft, rkTop, rkRight, rkBottom)

// Stored after the base properties, in this order.
DEFINE_CLASS(TLuRollPanelObject,
  PUBLISHED(TLuRollPanelObject, RollKind, RollKind, SetRollKind),
  PUBLISHED(TLuRollPanelObject, RollValue, RollValue, SetRollValue))

TLuRollPanelObject::TLuRollPanelObject(TComponent* owner) : TLuSkinObject(owner) {}

void TLuRollPanelObject::Assign(const TPersistent* source) {
  inherited::Assign(source);
  if (auto other = dynamic_cast<const TLuRollPanelObject*>(source)) {
    FRollKind = other->FRollKind;
    FRollValue = other->FRollValue;
  }
}

void TLuRollPanelObject::Roll() {
  if (!dynamic_cast<TLuSkinObject*>(Owner())) return;
  if (RolledSize() == FRollValue) {
    Resize(FSavedSize);
  } else {
    FSavedSize = RolledSize();
    Resize(FRollValue);
  }
  OwnerUpdate();
}

void TLuRollPanelObject::Resize(int size) {
  // A negative size would move the kept edge; the panel collapses instead.
  size = std::max(size, 0);
  TRect bounds = BoundsRect();
  switch (FRollKind) {
    case rkLeft: bounds.Left = bounds.Right - size; break;
    case rkTop: bounds.Top = bounds.Bottom - size; break;
    case rkRight: bounds.Right = bounds.Left + size; break;
    case rkBottom: bounds.Bottom = bounds.Top + size; break;
  }
  SetBoundsRect(bounds);
}

// Skin tools roll panels with no window system running: nothing to repaint then.
void TLuRollPanelObject::OwnerUpdate() {
  if (TWindowSystem::CurrentOrNull()) ProcessMessages();
}
