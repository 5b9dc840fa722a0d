/*
 * Stores a published property's name, type and accessors, and rejects writes to a property that
 * has no setter before any value reaches it.
 */
#include "platform/framework/PropInfo.h"

#include "platform/framework/Exceptions.h"

TPropInfo::TPropInfo(std::string_view name, const TTypeInfo& type, TGetter getter, TSetter setter)
    : FName(name), FType(&type), FGetter(std::move(getter)), FSetter(std::move(setter)) {}

void TPropInfo::SetValue(TObject& instance, const TPropValue& value) const {
  if (!FSetter) throw EFilerError("Property is read-only");
  FSetter(instance, value);
}
