/*
 * Keeps one process-wide list of registered top-level components, without duplicates, and finds
 * them by name ignoring letter case.
 */
#include "platform/framework/GlobalComponents.h"

#include "platform/framework/Component.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<TComponent*>& GlobalComponents() {
  static std::vector<TComponent*> components;
  return components;
}

}  // namespace

void RegisterGlobalComponent(TComponent* component) {
  auto& components = GlobalComponents();
  // Registering a component twice keeps a single entry.
  if (std::find(components.begin(), components.end(), component) == components.end())
    components.push_back(component);
}

void UnregisterGlobalComponent(TComponent* component) { std::erase(GlobalComponents(), component); }

TComponent* FindGlobalComponent(std::string_view name) {
  for (TComponent* component : GlobalComponents())
    if (!name.empty() && SameText(component->Name(), name)) return component;
  return nullptr;
}
