// TPropInfo: one published property of a class: its name, its value type,
// a getter, an optional setter, an optional declared default and an optional
// stored condition. Values cross the type-erased boundary as TPropValue:
//   integers, characters, enumerations (ordinal), Booleans (0/1) and sets
//   (bit mask) as int64_t; floats as double; 8-bit strings as std::string;
//   wide strings as std::u16string; objects as TObject*; events as
//   TMethodValue.
// Class authors never build a TPropInfo by hand: see Published.h.
#pragma once

#include "platform/framework/TypeInfo.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <variant>

class TObject;

// An event value: the handler (a TEvent<...> in a std::any; empty for none)
// and the name of the method it was bound from (empty when unnamed).
struct TMethodValue {
  std::any Event;
  std::string Name;
};

using TPropValue = std::variant<std::monostate, int64_t, double, std::string, std::u16string, TObject*, TMethodValue>;

class TPropInfo {
public:
  using TGetter = std::function<TPropValue(const TObject&)>;
  using TSetter = std::function<void(TObject&, const TPropValue&)>;
  using TStoredCondition = std::function<bool(const TObject&)>;

  TPropInfo(std::string_view name, const TTypeInfo& type, TGetter getter, TSetter setter);

  const std::string& Name() const { return FName; }
  const TTypeInfo& Type() const { return *FType; }
  TTypeKind Kind() const { return FType->Kind; }
  bool HasSetter() const { return bool(FSetter); }

  TPropValue GetValue(const TObject& instance) const { return FGetter(instance); }
  // Throws EFilerError "Property is read-only" when the property has no setter.
  void SetValue(TObject& instance, const TPropValue& value) const;

  int64_t GetOrd(const TObject& instance) const { return std::get<int64_t>(GetValue(instance)); }
  double GetFloat(const TObject& instance) const { return std::get<double>(GetValue(instance)); }
  TObject* GetObject(const TObject& instance) const { return std::get<TObject*>(GetValue(instance)); }

  // The declared default (an ordinal or a float); none means always stored.
  const std::optional<TPropValue>& Default() const { return FDefault; }
  void SetDefault(TPropValue value) { FDefault = std::move(value); }
  bool IsStored(const TObject& instance) const { return !FStored || FStored(instance); }
  void SetStored(TStoredCondition condition) { FStored = std::move(condition); }

private:
  std::string FName;
  const TTypeInfo* FType;
  TGetter FGetter;
  TSetter FSetter;
  TStoredCondition FStored;
  std::optional<TPropValue> FDefault;
};
