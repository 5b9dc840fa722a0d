// Run-time descriptions of the value types that published properties carry:
// their kind, their name, the member names of enumerations and sets, the
// identifier tables of integer types (colours, character sets) and the class
// of object-valued properties. Streaming reads and writes values through them.
//
// Member and identifier names are matched ignoring ASCII letter case; an
// unknown name answers -1 (members) or nothing (identifiers).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

class TClassInfo;

enum TTypeKind : int {
  tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod, tkWString, tkInt64
};

enum TFloatType : int { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

bool SameText(std::string_view a, std::string_view b);

// Member names of an enumeration, by ordinal from 0.
class TEnumInfo {
public:
  TEnumInfo(std::string_view typeName, std::vector<std::string_view> names);
  // Splits a comma-separated member list, as written in the enumeration.
  TEnumInfo(std::string_view typeName, std::string_view commaSeparatedNames);

  std::string_view TypeName() const { return FTypeName; }
  int Count() const { return int(FNames.size()); }
  // The name of ordinal `value`; empty when out of range.
  std::string_view NameOf(int64_t value) const;
  // The ordinal of `name`; -1 when no member has that name.
  int ValueOf(std::string_view name) const;

private:
  std::string_view FTypeName;
  std::vector<std::string_view> FNames;
};

// Named values of an integer type (e.g. clBtnFace = $8000000F).
class TIdentMap {
public:
  TIdentMap(std::vector<std::pair<int32_t, std::string_view>> entries) : FEntries(std::move(entries)) {}
  std::optional<std::string_view> IntToIdent(int32_t value) const;
  std::optional<int32_t> IdentToInt(std::string_view ident) const;
  const std::vector<std::pair<int32_t, std::string_view>>& Entries() const { return FEntries; }

private:
  std::vector<std::pair<int32_t, std::string_view>> FEntries;
};

struct TTypeInfo {
  TTypeKind Kind = tkUnknown;
  std::string_view Name;
  const TEnumInfo* Members = nullptr;              // enumerations; for sets the member type
  const TIdentMap* Idents = nullptr;               // integer types with named values
  const TClassInfo& (*ClassInfo)() = nullptr;      // class kinds
  const std::type_info* Signature = nullptr;       // methods: typeid(void(Args...))
  TFloatType FloatType = ftExtended;
};

const TTypeInfo& IntegerType();
const TTypeInfo& Int64Type();
const TTypeInfo& CharType();
const TTypeInfo& BooleanType();
const TTypeInfo& SingleType();
const TTypeInfo& DoubleType();
const TTypeInfo& StringType();
const TTypeInfo& WideStringType();

// Declares the member names of an enumeration for publishing, next to it:
//   enum TLuKind { skNone, skForm };
//   DECLARE_ENUM_INFO(TLuKind);
// and in one source file, listing every member in ordinal order:
//   DEFINE_ENUM_INFO(TLuKind, skNone, skForm)
// The definition checks at first use that the list matches the ordinals.
#define DECLARE_ENUM_INFO(Enum) const TEnumInfo& EnumTypeInfo(Enum)
#define DEFINE_ENUM_INFO(Enum, ...)                                              \
  const TEnumInfo& EnumTypeInfo(Enum) {                                          \
    static const TEnumInfo info = CheckedEnumInfo<Enum>(#Enum, #__VA_ARGS__, {__VA_ARGS__}); \
    return info;                                                                 \
  }

// Builds the member table and fails loudly when a member sits at the wrong place.
TEnumInfo CheckedEnumInfo(std::string_view typeName, std::string_view names, const std::vector<int64_t>& ordinals);
template <typename E>
TEnumInfo CheckedEnumInfo(std::string_view typeName, std::string_view names, std::initializer_list<E> members) {
  std::vector<int64_t> ordinals;
  for (E member : members) ordinals.push_back(int64_t(member));
  return CheckedEnumInfo(typeName, names, ordinals);
}
