// The program-wide list of skin-object classes that skins may name
// (RegObjects). The built-in classes are registered, in the order skins
// number them, when the list is first used (SkinObjectClasses.cpp); further
// registrations append, duplicates included.
#pragma once

#include "platform/framework/ClassInfo.h"

#include <string_view>
#include <vector>

class TComponent;
class TLuSkinObject;

void RegisterSkinObject(const TClassInfo& skinObjectClass);
// The first registered class whose name equals `name` exactly (letter case
// counts); null when none does.
const TClassInfo* GetSkinObjectClass(std::string_view name);
const std::vector<const TClassInfo*>& RegisteredSkinObjects();
// A new instance of a registered skin-object class owned by `owner`.
TLuSkinObject* CreateSkinObject(const TClassInfo& skinObjectClass, TComponent* owner);

// Appends the built-in classes to `list`, in the order skins number them.
void RegisterBuiltInSkinObjects(std::vector<const TClassInfo*>& list);
