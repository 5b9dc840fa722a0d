// TLuSkinBinding: how a skinned control holds its skin. It refers to the
// skin manager (Vestrel, not owned), names the skin object that draws the
// control (SkinObject) and owns a private copy of that object, so that
// setting the copy's state and bounds never touches another control's.
//
// The copy is re-made by SetVestrel (and on WM_SKINCHANGE from the same
// manager) and dropped on WM_BEFORESKINCHANGE from it; broadcasts of another
// manager are ignored. WM_INVALIDATESKINOBJECT repaints. Renaming SkinObject
// takes effect at the next SetVestrel or skin change.
//
// UseSkin() says whether to draw skinned now; otherwise the control draws its
// plain look. It asks the manager's source again on every call, so a skin in
// the middle of a change, emptied or missing the object is never used.
#pragma once

#include "skin/manager/Vestrel.h"
#include "skin/objects/SkinObject.h"

#include "platform/framework/Component.h"
#include "platform/win/WinStructs.h"

#include <functional>
#include <memory>
#include <string>

class TLuSkinBinding {
public:
  // `adopt` runs when a copy was made (the control takes colours and sizes
  // from it); `invalidate` repaints the control.
  TLuSkinBinding(TComponent& control, std::string skinObject, std::function<void(TLuSkinObject&)> adopt,
                 std::function<void()> invalidate);
  ~TLuSkinBinding();
  TLuSkinBinding(const TLuSkinBinding&) = delete;
  TLuSkinBinding& operator=(const TLuSkinBinding&) = delete;

  TLuVestrel* GetVestrel() const { return FVestrel; }
  // Stores the manager and re-makes the copy from its skin (or drops it).
  void SetVestrel(TLuVestrel* manager);
  const std::string& GetSkinObject() const { return FSkinObject; }
  void SetSkinObject(const std::string& name) { FSkinObject = name; }
  TLuSkinObject* Copy() const { return FCopy.get(); }
  bool UseSkin() const;

  // The skin messages; true when `message` was one of them.
  bool Dispatch(TMessage& message);
  // Forgets a manager that is going away.
  void Notification(TComponent* component, TOperation operation);

  // What every skinned control's Version property reads.
  static std::string Version() { return "3.3.1"; }

private:
  bool FromOurManager(const TMessage& message) const;

  TComponent& FControl;
  TLuVestrel* FVestrel = nullptr;
  std::string FSkinObject;
  std::unique_ptr<TLuSkinObject> FCopy;
  std::function<void(TLuSkinObject&)> FAdopt;
  std::function<void()> FInvalidate;
};
