/*
 * Keeps the program-wide list of skin-object classes, finds a class by its exact name, and creates
 * instances. Creation throws EConvertError for any class whose instance is not a TLuSkinObject.
 */
#include "skin/objects/SkinObjectRegistry.h"

#include "skin/objects/SkinObject.h"

#include "platform/framework/Exceptions.h"

namespace {

std::vector<const TClassInfo*>& RegObjects() {
  // A function-local static, so the built-in classes are filled in once, on the first call from
  // any of these functions. That call may be a registration or a lookup, and they still come
  // before any appended class.
  static std::vector<const TClassInfo*> list = [] {
    std::vector<const TClassInfo*> builtIn;
    RegisterBuiltInSkinObjects(builtIn);
    return builtIn;
  }();
  return list;
}

}  // namespace

void RegisterSkinObject(const TClassInfo& skinObjectClass) { RegObjects().push_back(&skinObjectClass); }

// Linear search in registration order, so with duplicate names the earlier entry wins and a
// built-in class shadows a later one of the same name.
const TClassInfo* GetSkinObjectClass(std::string_view name) {
  for (const TClassInfo* type : RegObjects())
    if (type->ClassName() == name) return type;
  return nullptr;
}

const std::vector<const TClassInfo*>& RegisteredSkinObjects() { return RegObjects(); }

TLuSkinObject* CreateSkinObject(const TClassInfo& skinObjectClass, TComponent* owner) {
  TObject* instance = skinObjectClass.CreateInstance(owner);
  if (auto object = dynamic_cast<TLuSkinObject*>(instance)) return object;
  // Deleted before throwing, so a class that is not a skin object leaves no instance behind.
  delete instance;
  throw EConvertError(std::string(skinObjectClass.ClassName()) + " is not a skin object class");
}
