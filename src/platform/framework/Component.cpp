/*
 * Holds ownership, naming, free notifications and state flags for TComponent. The owner's
 * FComponents and the child's FOwner change together only in Insert and Remove. InsertComponent
 * and RemoveComponent wrap these with name checks and Notification broadcasts. Free notifications
 * are kept on both sides, each component listing the other in FFreeNotifies, so either one's
 * destruction can reach the other.
 */
#include "platform/framework/Component.h"

#include "platform/framework/Exceptions.h"
#include "platform/framework/GlobalComponents.h"
#include "platform/framework/Published.h"

#include <algorithm>

DEFINE_CLASS(TComponent,
  PUBLISHED(TComponent, Name, Name, SetName).Stored(false),
  PUBLISHED(TComponent, Tag, Tag, SetTag).Default(0))

TComponent* AsComponent(TObject* owner) { return dynamic_cast<TComponent*>(owner); }

namespace {

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

}  // namespace

bool IsValidIdent(std::string_view name) {
  // "_a1" passes, while "1a" fails the first-character check and "" fails the emptiness check.
  return !name.empty() && IsIdentStart(name.front()) && std::all_of(name.begin(), name.end(), IsIdentChar);
}

TComponent::TComponent(TComponent* owner) {
  // The owner's InsertComponent checks the still-empty name and sends opInsert before derived
  // constructors have run.
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  Destroying();
  RemoveFreeNotifications();
  DestroyComponents();
  // Leaving the owner sends opRemove to the owner and all its other components.
  if (FOwner) FOwner->RemoveComponent(this);
  UnregisterGlobalComponent(this);
}

void TComponent::SetName(const std::string& name) {
  // The comparison is exact, so a case-only rename such as Button1 to button1 goes ahead.
  // ValidateRename's case-insensitive check then lets it pass.
  if (name == FName) return;
  if (!name.empty() && !IsValidIdent(name))
    throw EComponentError("'" + name + "' is not a valid component name");
  // Without an owner, ValidateRename gets a null component and returns at once, so any valid
  // identifier is accepted.
  if (FOwner)
    FOwner->ValidateRename(this, FName, name);
  else
    ValidateRename(nullptr, FName, name);
  FName = name;
}

void TComponent::ValidateRename(TComponent* component, std::string_view currentName, std::string_view newName) {
  // In this base version, a rename that differs only in case always passes. Otherwise another
  // component of this owner holding the new name blocks it.
  if (!component || SameText(currentName, newName)) return;
  TComponent* holder = FindComponent(newName);
  if (holder && holder != component)
    throw EComponentError("A component named " + std::string(newName) + " already exists");
}

TComponent* TComponent::Components(int index) const {
  return index >= 0 && index < ComponentCount() ? FComponents[size_t(index)] : nullptr;
}

int TComponent::ComponentIndex() const {
  if (!FOwner) return -1;
  auto& siblings = FOwner->FComponents;
  // The component is always found while FOwner is set, because Insert and Remove keep the list and
  // FOwner in step.
  return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void TComponent::SetComponentIndex(int index) {
  if (!FOwner) return;
  auto& siblings = FOwner->FComponents;
  // Clamped: with 5 siblings, SetComponentIndex(-1) moves the component to 0.
  index = std::clamp(index, 0, int(siblings.size()) - 1);
  siblings.erase(siblings.begin() + ComponentIndex());
  siblings.insert(siblings.begin() + index, this);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  // Empty names never match, so unnamed components are never found and never clash.
  if (name.empty()) return nullptr;
  for (TComponent* component : FComponents)
    if (SameText(component->FName, name)) return component;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  if (!component) return;
  // Moving from another owner removes the component there first, with that owner's opRemove.
  if (component->FOwner) component->FOwner->RemoveComponent(component);
  // An empty current name forces the duplicate check. Inserting Edit1 into an owner that already
  // holds edit1 throws before the list changes.
  ValidateRename(component, "", component->FName);
  Insert(component);
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  // Components owned by someone else are ignored.
  if (!component || component->FOwner != this) return;
  // The broadcast runs while the component is still listed, so it receives its own opRemove too.
  Notification(component, opRemove);
  Remove(component);
}

void TComponent::Insert(TComponent* component) {
  FComponents.push_back(component);
  component->FOwner = this;
}

void TComponent::Remove(TComponent* component) {
  std::erase(FComponents, component);
  component->FOwner = nullptr;
}

void TComponent::DestroyComponents() {
  // The component is unlinked before delete, so its destructor finds FOwner null and does not try
  // to leave again.
  while (!FComponents.empty()) {
    TComponent* last = FComponents.back();
    RemoveComponent(last);
    delete last;
  }
}

void TComponent::Destroying() {
  // The flag stops repeat visits, so an early call from a derived destructor makes the later base
  // call return at once.
  if (FComponentState.Contains(csDestroying)) return;
  FComponentState.Include(csDestroying);
  for (TComponent* component : FComponents) component->Destroying();
}

void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  // Each side is recorded at most once, so repeated requests add nothing.
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end())
    FFreeNotifies.push_back(component);
  if (std::find(component->FFreeNotifies.begin(), component->FFreeNotifies.end(), this) ==
      component->FFreeNotifies.end())
    component->FFreeNotifies.push_back(this);
  FComponentState.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (!component) return;
  std::erase(FFreeNotifies, component);
  std::erase(component->FFreeNotifies, this);
}

void TComponent::RemoveFreeNotifications() {
  while (!FFreeNotifies.empty()) {
    TComponent* other = FFreeNotifies.back();
    // The partner is popped and this component erased from the partner's list before notifying.
    // The partner's Notification then finds no link left to remove.
    FFreeNotifies.pop_back();
    std::erase(other->FFreeNotifies, this);
    other->Notification(this, opRemove);
  }
}

void TComponent::SetStateFlag(TComponentStateFlag flag, bool on) {
  if (on)
    FComponentState.Include(flag);
  else
    FComponentState.Exclude(flag);
}

void TComponent::SetSubComponent(bool isSubComponent) {
  if (isSubComponent)
    FComponentStyle.Include(csSubComponent);
  else
    FComponentStyle.Exclude(csSubComponent);
}

void TComponent::Loaded() { FComponentState.Exclude(csLoading); }

void TComponent::Notification(TComponent* component, TOperation operation) {
  // A removed component is dropped from free notifications first; then each owned component hears
  // the operation.
  if (operation == opRemove && component) RemoveFreeNotification(component);
  // Walk from the end and re-check the bound: a handler may free siblings.
  for (size_t i = FComponents.size(); i-- > 0;) {
    if (i >= FComponents.size()) continue;
    FComponents[i]->Notification(component, operation);
  }
}

// Base components stream no children and ignore child order.
void TComponent::GetChildren(const TGetChildProc&, TComponent*) {}

void TComponent::SetChildOrder(TComponent*, int) {}
