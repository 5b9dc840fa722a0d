#include "skin/objects/SkinObjectRegistry.h"

#include "skin/objects/BitmapObjects.h"
#include "skin/objects/SkinObject.h"
#include "skin/objects/StateObjects.h"
#include "skin/objects/SystemButton.h"

// Skins name these classes; keep the order.
void RegisterBuiltInSkinObjects(std::vector<const TClassInfo*>& list) {
  list.insert(list.end(), {
    &TLuSkinObject::StaticClass(),
    &TLuActiveObject::StaticClass(),
    &TLuBitmapObject::StaticClass(),
    &TLuActiveBitmap::StaticClass(),
    &TLuSystemButton::StaticClass(),
    &TLuButtonObject::StaticClass(),
    &TLuTextObject::StaticClass(),
  });
}
