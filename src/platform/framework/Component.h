// TComponent: the base of everything a layout holds.
//
// Ownership: a component created with an owner is inserted into the owner's
// Components list and destroyed with it; the owner destroys its components
// last first. Destroying a component first marks it and its components
// csDestroying, then tells every component that asked for it
// (FreeNotification) with Notification(this, opRemove), then destroys its own
// components, then leaves its owner. Inserting and removing a component
// notifies the owner and everything the owner holds (opInsert / opRemove),
// so non-owning references held by siblings are cleared in Notification.
// opInsert arrives while the new component is still being constructed: only
// its TComponent part may be used then.
//
// Names: empty or an identifier (letter or "_", then letters, digits, "_"),
// unique among the owner's components ignoring letter case. Violations throw
// EComponentError "'<name>' is not a valid component name" or
// "A component named <name> already exists". FindComponent ignores case.
//
// Loading: the property-stream reader sets csLoading and csReading, assigns
// properties, links references to components named in the layout (also ones
// created later in it), then calls Loaded(), which clears csLoading.
#pragma once

#include "platform/framework/Persistent.h"
#include "platform/framework/Set.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum TComponentStateFlag : int {
  csLoading, csReading, csWriting, csDestroying, csDesigning, csAncestor, csUpdating, csFixups, csFreeNotification,
  csInline, csDesignInstance
};
using TComponentState = TSet<TComponentStateFlag>;

enum TComponentStyleFlag : int { csInheritable, csCheckPropAvail, csSubComponent, csTransient };
using TComponentStyle = TSet<TComponentStyleFlag>;

enum TOperation : int { opInsert, opRemove };

class TComponent : public TPersistent {
  DECLARE_CLASS(TComponent, TPersistent)

public:
  using TGetChildProc = std::function<void(TComponent* child)>;

  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }
  const std::string& Name() const { return FName; }
  void SetName(const std::string& name);
  int32_t Tag() const { return FTag; }
  void SetTag(int32_t tag) { FTag = tag; }

  int ComponentCount() const { return int(FComponents.size()); }
  // The owned component at `index`; null outside 0..ComponentCount()-1.
  TComponent* Components(int index) const;
  // This component's position in its owner's list; -1 without owner.
  int ComponentIndex() const;
  void SetComponentIndex(int index);
  TComponent* FindComponent(std::string_view name) const;

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  // Destroys every owned component, last first.
  void DestroyComponents();
  // Marks this component and everything it owns csDestroying; destructors of
  // derived classes may call it early.
  void Destroying();

  // Asks for Notification(component, opRemove) when `component` is destroyed
  // (and tells `component` likewise about this one).
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  TComponentState ComponentState() const { return FComponentState; }
  void SetStateFlag(TComponentStateFlag flag, bool on);
  TComponentStyle ComponentStyle() const { return FComponentStyle; }
  // A sub-component is stored with the component that holds it, not by reference.
  void SetSubComponent(bool isSubComponent);

  // The after-loading step; overrides call the inherited one first.
  virtual void Loaded();
  virtual void Notification(TComponent* component, TOperation operation);
  virtual void ValidateRename(TComponent* component, std::string_view currentName, std::string_view newName);

  // Streaming of child components: which components are written inside this
  // one, who owns and parents the ones read inside it, and their order.
  virtual void GetChildren(const TGetChildProc& proc, TComponent* root);
  virtual TComponent* GetChildOwner() { return nullptr; }
  virtual TComponent* GetChildParent() { return this; }
  virtual void SetParentComponent(TComponent*) {}
  virtual void SetChildOrder(TComponent* child, int order);

private:
  void Insert(TComponent* component);
  void Remove(TComponent* component);
  void RemoveFreeNotifications();

  TComponent* FOwner = nullptr;
  std::string FName;
  int32_t FTag = 0;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FFreeNotifies;
  TComponentState FComponentState;
  TComponentStyle FComponentStyle = {csInheritable};
};

// Whether `name` is an identifier: a letter or "_", then letters, digits and "_".
bool IsValidIdent(std::string_view name);
