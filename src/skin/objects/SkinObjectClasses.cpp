/*
 * Appends the built-in skin object classes to a registry list. GetSkinObjectClass looks these
 * classes up by name when CreateCopy duplicates an object. Skins name the classes, so the order of
 * entries must be kept.
 */
#include "skin/objects/SkinObjectRegistry.h"

#include "skin/objects/ActiveSkinObject.h"
#include "skin/objects/BitmapBoxObjects.h"
#include "skin/objects/BitmapObjects.h"
#include "skin/objects/BitmapSkinObject.h"
#include "skin/objects/ColorButtonObject.h"
#include "skin/objects/LinkSkinObject.h"
#include "skin/objects/RollPanelObject.h"
#include "skin/objects/SkinObject.h"
#include "skin/objects/StateObjects.h"
#include "skin/objects/SysButtonSkinObject.h"
#include "skin/objects/SystemButton.h"

// Skins name these classes; keep the order.
void RegisterBuiltInSkinObjects(std::vector<const TClassInfo*>& list) {
  // Inserting at the end keeps any classes already in the list in front of these.
  list.insert(list.end(), {
    &TLuSkinObject::StaticClass(),
    &TLuActiveObject::StaticClass(),
    &TLuBitmapObject::StaticClass(),
    &TLuActiveBitmap::StaticClass(),
    &TLuSystemButton::StaticClass(),
    &TLuButtonObject::StaticClass(),
    &TLuTextObject::StaticClass(),
    &TLuLinkSkinObject::StaticClass(),
    &TLuBitmapSkinObject::StaticClass(),
    &TLuFormBitmapSkinObject::StaticClass(),
    &TLuSysButtonSkinObject::StaticClass(),
    &TLuActiveSkinObject::StaticClass(),
    &TLuColorButtonObject::StaticClass(),
    &TLuBitmapBoxObject::StaticClass(),
    &TLuActiveBitmapBoxObject::StaticClass(),
    &TLuButtonBitmapBoxObject::StaticClass(),
    &TLuRollPanelObject::StaticClass(),
  });
}
