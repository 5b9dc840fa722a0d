// TLuSkinned<Base>: what every skinned control adds to its plain base: the
// binding to a skin (a TLuDressSkin for a dressed platform control, one with
// an in-place bar pair; otherwise a TLuSkinBinding), the accessors of the
// Vestrel, SkinObject and Version properties forwarding to it, and the
// binding's turn at messages and notifications. The descendant names its
// default skin object, takes what it needs from a fresh copy (Adopt) and
// publishes the properties under its own class name, as layouts look them up.
#pragma once

#include "controls/DressSkin.h"
#include "controls/SkinBinding.h"

#include <string>
#include <type_traits>
#include <utility>

template <class Base>
inline constexpr bool IsDressedControl = requires(Base& control) { control.ScrollBarPair(); };

template <class Base>
class TLuSkinned : public Base {
public:
  using TSkin = std::conditional_t<IsDressedControl<Base>, TLuDressSkin, TLuSkinBinding>;

  TLuVestrel* GetVestrel() const { return FSkin.GetVestrel(); }
  void SetVestrel(TLuVestrel* manager) { FSkin.SetVestrel(manager); }
  const std::string& GetSkinObject() const { return FSkin.GetSkinObject(); }
  void SetSkinObject(const std::string& name) { FSkin.SetSkinObject(name); }
  std::string GetVersion() const { return TLuSkinBinding::Version(); }
  void SetVersion(const std::string&) {}

  bool UseSkin() const { return FSkin.UseSkin(); }
  TLuSkinObject* SkinCopy() const { return FSkin.Copy(); }

  void Dispatch(TMessage& message) override {
    if (!FSkin.Dispatch(message)) Base::Dispatch(message);
  }

protected:
  // `skinObject` is the default object's name; `baseArgs` go to the plain base.
  template <class... BaseArgs>
  explicit TLuSkinned(std::string skinObject, BaseArgs&&... baseArgs)
      : Base(std::forward<BaseArgs>(baseArgs)...), FSkin(MakeSkin(std::move(skinObject))) {}

  // Takes colours and sizes from a fresh copy; a dressed control's binding does that itself.
  virtual void Adopt(TLuSkinObject&) {}

  void Notification(TComponent* component, TOperation operation) override {
    Base::Notification(component, operation);
    FSkin.Notification(component, operation);
  }

  TSkin FSkin;

private:
  TSkin MakeSkin(std::string skinObject) {
    if constexpr (IsDressedControl<Base>)
      return TSkin(*this, std::move(skinObject), this->ScrollBarPair());
    else
      return TSkin(*this, std::move(skinObject), [this](TLuSkinObject& copy) { Adopt(copy); },
                   [this] { this->Invalidate(); });
  }
};
