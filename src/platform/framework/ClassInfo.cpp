/*
 * Builds each class's run-time description and answers ancestry, creation and name lookups from
 * it. Properties are merged once, at construction, by copying the parent's already merged pointer
 * list and then overlaying the class's own. Lookups therefore never walk the parent chain for
 * properties, but methods are searched class by class up the parents. The merged pointers point
 * into each class's FOwnProperties, so a parent's description must outlive those built from it.
 */
#include "platform/framework/ClassInfo.h"

#include "platform/framework/Exceptions.h"

#include <algorithm>

TClassInfo::TClassInfo(std::string_view name, const TClassInfo* parent, TFactory factory,
                       std::vector<TPropInfo> properties, std::vector<TMethodInfo> methods)
    : FName(name), FParent(parent), FFactory(factory), FOwnProperties(std::move(properties)),
      FOwnMethods(std::move(methods)) {
  if (FParent) FProperties = FParent->Properties();
  for (const TPropInfo& property : FOwnProperties) {
    auto same = [&](const TPropInfo* inherited) { return SameText(inherited->Name(), property.Name()); };
    // A name already present, ignoring case, is replaced in place. Base Width, Height plus own
    // Height, Color gives Width, own Height, Color.
    auto republished = std::find_if(FProperties.begin(), FProperties.end(), same);
    if (republished != FProperties.end())
      *republished = &property;
    else
      FProperties.push_back(&property);
  }
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  for (const TClassInfo* c = this; c; c = c->FParent)
    if (c == &other) return true;
  return false;
}

TObject* TClassInfo::CreateInstance(TObject* owner) const {
  if (!FFactory) throw Exception("Cannot create an instance of " + std::string(FName));
  return FFactory(owner);
}

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
  for (const TPropInfo* property : FProperties)
    if (SameText(property->Name(), name)) return property;
  return nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const {
  // Methods are not merged: the nearest class that declares the name wins.
  for (const TClassInfo* c = this; c; c = c->FParent)
    for (const TMethodInfo& method : c->FOwnMethods)
      if (SameText(method.Name, name)) return &method;
  return nullptr;
}

const TClassInfo& TObject::StaticClass() {
  // The root description has no parent, no factory (so CanCreate is false) and nothing published.
  static const TClassInfo info("TObject", nullptr, nullptr, {}, {});
  return info;
}
