#include "skin/objects/SkinObjectRegistry.h"

#include "skin/objects/SkinObject.h"

// Skins name these classes; keep the order.
void RegisterBuiltInSkinObjects(std::vector<const TClassInfo*>& list) {
  list.insert(list.end(), {
    &TLuSkinObject::StaticClass(),
  });
}
