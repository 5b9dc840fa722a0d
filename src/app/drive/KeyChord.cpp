/*
 * Turns chord text into a virtual key and TShiftState bits. Each "+"-separated part before the
 * last "+" must be a modifier. The part after it is the key, tried as a single letter or digit,
 * then F1-F12, then a named key. Every comparison ignores case, and a bad part throws
 * std::invalid_argument naming the part and the whole chord.
 */
#include "app/drive/KeyChord.h"

#include "platform/win/Display.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

struct TNamedKey {
  std::string_view Name;
  int VirtualKey;
};

constexpr TNamedKey NamedKeys[] = {
    {"Enter", VK_RETURN}, {"Tab", VK_TAB},   {"Backspace", VK_BACK}, {"Delete", VK_DELETE},
    {"Escape", VK_ESCAPE}, {"Home", VK_HOME}, {"End", VK_END},         {"Left", VK_LEFT},
    {"Right", VK_RIGHT},  {"Up", VK_UP},     {"Down", VK_DOWN},       {"PageUp", VK_PRIOR},
    {"PageDown", VK_NEXT}, {"Add", VK_ADD},
};

// For these rows, VirtualKey holds the modifier's shift bit rather than a key code.
constexpr TNamedKey Modifiers[] = {{"Ctrl", ssCtrl}, {"Shift", ssShift}, {"Alt", ssAlt}};

static bool SameName(std::string_view a, std::string_view b) {
  // The four-iterator std::equal treats names of different lengths as unequal. The uint8_t casts
  // keep tolower's argument non-negative.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y)); });
}

static std::optional<int> Find(std::span<const TNamedKey> table, std::string_view name) {
  for (const TNamedKey& key : table)
    if (SameName(key.Name, name)) return key.VirtualKey;
  return std::nullopt;
}

static std::optional<int> FunctionKey(std::string_view name) {
  // A lone "F" never gets here, because KeyOf already took it as a letter.
  if (name.size() < 2 || std::toupper(uint8_t(name[0])) != 'F') return std::nullopt;
  const std::string digits(name.substr(1));
  // At most two digits, so stoi cannot overflow. "F01" is read as F1, while "F0" and "F13" fall
  // through to the named keys and end as unknown.
  if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 2) return std::nullopt;
  const int number = std::stoi(digits);
  if (number < 1 || number > 12) return std::nullopt;
  // The function-key codes are contiguous, so F5 gives VK_F1 + 4.
  return VK_F1 + number - 1;
}

static std::optional<int> KeyOf(std::string_view name) {
  // A letter's uppercase character code or a digit's own code serves as its virtual key.
  if (name.size() == 1 && std::isalnum(uint8_t(name[0]))) return std::toupper(uint8_t(name[0]));
  if (const auto key = FunctionKey(name)) return key;
  return Find(NamedKeys, name);
}

TKeyChord ParseKeyChord(std::string_view chord) {
  TKeyChord result;
  // For "Ctrl+Shift+Enter", rfind gives 10, so the key starts at 11 ("Enter"). A trailing "+", as
  // in "Ctrl+", leaves an empty key and throws below.
  const size_t keyStart = chord.rfind('+') + 1;  // npos + 1 == 0
  for (size_t start = 0; start < keyStart;) {
    const size_t end = chord.find('+', start);
    const std::string_view name = chord.substr(start, end - start);
    // A modifier in the key's place, as in "Shift" alone, is not in NamedKeys, so it is reported
    // as an unknown key.
    const auto modifier = Find(Modifiers, name);
    if (!modifier) throw std::invalid_argument("unknown modifier \"" + std::string(name) + "\" in key chord \"" +
                                               std::string(chord) + "\"");
    // The bits are ORed together, so "Ctrl+Ctrl+A" parses the same as "Ctrl+A".
    result.Shift |= unsigned(*modifier);
    start = end + 1;
  }
  const std::string_view key = chord.substr(keyStart);
  if (key.empty()) throw std::invalid_argument("key chord \"" + std::string(chord) + "\" names no key");
  const auto virtualKey = KeyOf(key);
  if (!virtualKey) throw std::invalid_argument("unknown key \"" + std::string(key) + "\" in key chord \"" +
                                               std::string(chord) + "\"");
  result.VirtualKey = *virtualKey;
  return result;
}
