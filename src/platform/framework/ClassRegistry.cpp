/*
 * Keeps the registered class descriptions in one function-local static vector, built on first use,
 * so registrations made during static initialization in other units find it ready. GetClass scans
 * the vector linearly in registration order, comparing names with SameText. The vector holds only
 * pointers and owns none of the descriptions.
 */
#include "platform/framework/ClassRegistry.h"

#include "platform/framework/Exceptions.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<const TClassInfo*>& RegisteredClasses() {
  static std::vector<const TClassInfo*> classes;
  return classes;
}

}  // namespace

void RegisterClass(const TClassInfo& classInfo) {
  const TClassInfo* known = GetClass(classInfo.ClassName());
  // Registering the same description again does nothing. A different description under an equal
  // name (ignoring case) throws before anything is added.
  if (known == &classInfo) return;
  if (known) throw EFilerError("A class named " + std::string(classInfo.ClassName()) + " already exists");
  RegisteredClasses().push_back(&classInfo);
}

void RegisterClasses(std::initializer_list<const TClassInfo*> classes) {
  for (const TClassInfo* classInfo : classes) RegisterClass(*classInfo);
}

// Only the pointer is removed, and a class that was never registered is ignored.
void UnRegisterClass(const TClassInfo& classInfo) { std::erase(RegisteredClasses(), &classInfo); }

const TClassInfo* GetClass(std::string_view name) {
  for (const TClassInfo* classInfo : RegisteredClasses())
    if (SameText(classInfo->ClassName(), name)) return classInfo;
  return nullptr;
}

const TClassInfo& FindClass(std::string_view name) {
  if (const TClassInfo* classInfo = GetClass(name)) return *classInfo;
  throw EClassNotFound("Class " + std::string(name) + " not found");
}
