/*
 * ASCII-only case folding for names, enumeration member tables and identifier maps, plus the
 * descriptors of the built-in value types. Member lists are split from one comma-separated string
 * into views of that string, so the text must outlive the table; DEFINE_ENUM_INFO passes a
 * stringized literal. CheckedEnumInfo compares the list with the real ordinals at first use.
 * Lookups are linear scans. Each built-in descriptor is a function-local static, built on its
 * first call and then shared.
 */
#include "platform/framework/TypeInfo.h"

#include "platform/framework/Exceptions.h"

#include <algorithm>

namespace {

// Only A to Z are folded, so bytes of GBK characters must match exactly.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string_view Trimmed(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// "skNone, skForm" gives {"skNone", "skForm"}. An empty list gives no names, a trailing comma adds
// nothing, and "a,,b" gives an empty middle name.
std::vector<std::string_view> SplitNames(std::string_view list) {
  std::vector<std::string_view> names;
  while (!list.empty()) {
    size_t comma = list.find(',');
    names.push_back(Trimmed(list.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return names;
}

}  // namespace

bool SameText(std::string_view a, std::string_view b) {
  // Sizes are compared first, so std::equal never reads past the end of b.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

TEnumInfo::TEnumInfo(std::string_view typeName, std::vector<std::string_view> names)
    : FTypeName(typeName), FNames(std::move(names)) {}

TEnumInfo::TEnumInfo(std::string_view typeName, std::string_view commaSeparatedNames)
    : TEnumInfo(typeName, SplitNames(commaSeparatedNames)) {}

std::string_view TEnumInfo::NameOf(int64_t value) const {
  // Negative and too-large ordinals both give an empty view.
  return value >= 0 && value < Count() ? FNames[size_t(value)] : std::string_view();
}

int TEnumInfo::ValueOf(std::string_view name) const {
  // The first match wins, so names differing only in case resolve to the lower ordinal.
  for (size_t i = 0; i < FNames.size(); ++i)
    if (SameText(FNames[i], name)) return int(i);
  return -1;
}

TEnumInfo CheckedEnumInfo(std::string_view typeName, std::string_view names, const std::vector<int64_t>& ordinals) {
  TEnumInfo info(typeName, names);
  bool inOrder = info.Count() == int(ordinals.size());
  // The ordinal of each listed member must equal its position. For enum { a = 0, b = 2 } listed as
  // "a, b", the ordinals are {0, 2}, position 1 fails, and the exception is thrown.
  for (size_t i = 0; inOrder && i < ordinals.size(); ++i) inOrder = ordinals[i] == int64_t(i);
  if (!inOrder)
    throw Exception("The member list of " + std::string(typeName) + " does not follow its ordinals");
  return info;
}

std::optional<std::string_view> TIdentMap::IntToIdent(int32_t value) const {
  // When two identifiers share a value, the first entry gives the name.
  for (const auto& [entryValue, ident] : FEntries)
    if (entryValue == value) return ident;
  return std::nullopt;
}

std::optional<int32_t> TIdentMap::IdentToInt(std::string_view ident) const {
  for (const auto& [value, entryIdent] : FEntries)
    if (SameText(entryIdent, ident)) return value;
  return std::nullopt;
}

const TTypeInfo& IntegerType() {
  // The returned reference is to a static built once, so callers may keep it for the rest of the
  // program.
  static const TTypeInfo info{.Kind = tkInteger, .Name = "Integer"};
  return info;
}

const TTypeInfo& Int64Type() {
  static const TTypeInfo info{.Kind = tkInt64, .Name = "Int64"};
  return info;
}

const TTypeInfo& CharType() {
  static const TTypeInfo info{.Kind = tkChar, .Name = "Char"};
  return info;
}

const TTypeInfo& BooleanType() {
  // The member table is static too, so the Members pointer in info never dangles. False and True
  // sit at ordinals 0 and 1.
  static const TEnumInfo members("Boolean", std::vector<std::string_view>{"False", "True"});
  static const TTypeInfo info{.Kind = tkEnumeration, .Name = "Boolean", .Members = &members};
  return info;
}

const TTypeInfo& SingleType() {
  // FloatType defaults to ftExtended, so the float descriptors must set it.
  static const TTypeInfo info{.Kind = tkFloat, .Name = "Single", .FloatType = ftSingle};
  return info;
}

const TTypeInfo& DoubleType() {
  static const TTypeInfo info{.Kind = tkFloat, .Name = "Double", .FloatType = ftDouble};
  return info;
}

const TTypeInfo& StringType() {
  static const TTypeInfo info{.Kind = tkString, .Name = "string"};
  return info;
}

const TTypeInfo& WideStringType() {
  static const TTypeInfo info{.Kind = tkWString, .Name = "WideString"};
  return info;
}
