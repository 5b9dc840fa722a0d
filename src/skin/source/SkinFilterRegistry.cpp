/*
 * Keeps the known filter classes in a lazily built list that starts with the four standard kinds.
 * It maps a file name to a class by its extension, builds a file-dialog filter string from the
 * list and keeps a replaceable default class.
 */
#include "skin/source/SkinFilterRegistry.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<const TLuSkinFilterClass*>& Registry() {
  static std::vector<const TLuSkinFilterClass*> registry{
      &TLuSkinFilterUncompressed::Class(), &TLuSkinFilterCompressed::Class(), &TLuSkinFilterUltraCompressed::Class(),
      &TLuSkinFilterMaxCompression::Class()};
  return registry;
}

const TLuSkinFilterClass*& DefaultFilterClass() {
  // The pointer is returned by reference so that SetDefaultFilter can point it elsewhere; it
  // starts at the Compressed class.
  static const TLuSkinFilterClass* filterClass = &TLuSkinFilterCompressed::Class();
  return filterClass;
}

std::string AsciiLowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return lower;
}

}  // namespace

void RegisterSkinFilter(const TLuSkinFilterClass& filterClass) { Registry().push_back(&filterClass); }

// std::erase drops every copy of the pointer, so a class registered twice is gone after one call.
void UnregisterSkinFilter(const TLuSkinFilterClass& filterClass) { std::erase(Registry(), &filterClass); }

const TLuSkinFilterClass* GetSkinFilterByFileName(std::string_view fileName) {
  // With no slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name;
  // "skins/Blue.KSKN" becomes "Blue.KSKN", with extension "kskn".
  fileName = fileName.substr(fileName.rfind('/') + 1);
  const size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return nullptr;
  const std::string extension = AsciiLowerCase(fileName.substr(dot + 1));
  const auto& registry = Registry();
  const auto match = std::find_if(registry.begin(), registry.end(), [&](const TLuSkinFilterClass* filterClass) {
    return AsciiLowerCase(filterClass->FileExtension) == extension;
  });
  return match == registry.end() ? nullptr : *match;
}

std::string GetDialogFilter() {
  std::string list;
  std::string all;
  for (const TLuSkinFilterClass* filterClass : Registry()) {
    if (!all.empty()) {
      list += '|';
      all += ';';
    }
    const std::string pattern = "*." + std::string(filterClass->FileExtension);
    all += pattern;
    list += std::string(filterClass->FilterName) + " (" + pattern + ")|" + pattern;
  }
  return "All (" + all + ")|" + all + "|" + list;
}

const TLuSkinFilterClass& DefaultFilter() { return *DefaultFilterClass(); }

void SetDefaultFilter(const TLuSkinFilterClass& filterClass) { DefaultFilterClass() = &filterClass; }
