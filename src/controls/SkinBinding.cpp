/*
 * Ties a component to a skin manager: it follows the manager's lifetime through free
 * notifications, clones the named skin object from the manager's source into an owned copy, and
 * reacts to that manager's skin broadcasts. SetVestrel is the single path that rebuilds the copy;
 * the adopt and invalidate callbacks let the owning control take settings from a fresh copy and
 * repaint.
 */
#include "controls/SkinBinding.h"

#include "skin/SkinMessages.h"

TLuSkinBinding::TLuSkinBinding(TComponent& control, std::string skinObject,
                               std::function<void(TLuSkinObject&)> adopt, std::function<void()> invalidate)
    : FControl(control), FSkinObject(std::move(skinObject)), FAdopt(std::move(adopt)),
      FInvalidate(std::move(invalidate)) {}

TLuSkinBinding::~TLuSkinBinding() = default;

namespace {

// The manager's skin when it can hand out objects now.
TLuSkinSource* UsableSource(const TLuVestrel* manager) {
  // A source that is mid-change or holds no objects counts as unusable, just like a missing
  // manager.
  if (!manager) return nullptr;
  TLuSkinSource* source = manager->Source();
  if (!source || source->Changing() || source->GetCount() == 0) return nullptr;
  return source;
}

}  // namespace

void TLuSkinBinding::SetVestrel(TLuVestrel* manager) {
  // Notifications move only when the manager changes, so passing the current manager just rebuilds
  // the copy.
  if (manager != FVestrel) {
    if (FVestrel) FControl.RemoveFreeNotification(FVestrel);
    if (manager) FControl.FreeNotification(manager);
  }
  FVestrel = manager;
  // The old copy goes first, so a skin lacking the named object leaves no copy at all.
  FCopy.reset();
  if (TLuSkinSource* source = UsableSource(manager)) {
    if (TLuSkinObject* object = source->GetObjectByName(FSkinObject))
      FCopy.reset(TLuSkinObject::CreateCopy(object, nullptr));
    // Adopt runs only when a copy was actually made.
    if (FCopy) FAdopt(*FCopy);
  }
  // The repaint runs on every call, with or without a copy.
  FInvalidate();
}

bool TLuSkinBinding::UseSkin() const {
  TComponentState state = FControl.ComponentState();
  // Never skinned while the component is loading or being destroyed.
  if (state.Contains(csDestroying) || state.Contains(csLoading)) return false;
  TLuSkinSource* source = UsableSource(FVestrel);
  return source && source->GetObjectByName(FSkinObject) && FCopy;
}

bool TLuSkinBinding::FromOurManager(const TMessage& message) const {
  // A zero LParam never matches, so a broadcast carrying no manager is ignored even while FVestrel
  // is null.
  return message.LParam != 0 && message.LParam == LPARAM(FVestrel);
}

bool TLuSkinBinding::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_BEFORESKINCHANGE:
      // The copy is dropped before the skin changes so it can't outlive the old skin; messages
      // from other managers are still claimed as handled.
      if (FromOurManager(message)) FCopy.reset();
      return true;
    case WM_SKINCHANGE:
      // Rebinding to the same manager rebuilds the copy from the new skin.
      if (FromOurManager(message)) SetVestrel(FVestrel);
      return true;
    case WM_INVALIDATESKINOBJECT:
      FInvalidate();
      return true;
  }
  return false;
}

void TLuSkinBinding::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component && component == FVestrel) {
    FVestrel = nullptr;
    FCopy.reset();
    // No repaint while the control itself is being destroyed.
    if (!FControl.ComponentState().Contains(csDestroying)) FInvalidate();
  }
}
