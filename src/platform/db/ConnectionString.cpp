/*
 * Parses connection strings. DataSourceOf treats text without '=' as a trimmed path. Any other
 * text goes to DataSourceOfProviderForm, which scans Key=Value segments, reads each value with
 * ReadValue and keeps the Data Source it finds. Trimmed, LowerCase and Malformed strip blanks,
 * compare keys and build error text.
 */
#include "platform/db/ConnectionString.h"

#include "platform/db/DatabaseError.h"

#include <algorithm>
#include <cctype>

static std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  // Example: "  a b \t" gives "a b"; blanks inside the text stay.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

static std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

static EDatabaseError Malformed(const std::string& connectionString, const std::string& why) {
  return EDatabaseError("Malformed connection string \"" + connectionString + "\": " + why);
}

// Reads the value that starts at `pos` (just after its '=') and moves `pos`
// past the ';' that ends it.
static std::string ReadValue(const std::string& text, size_t& pos) {
  const size_t start = text.find_first_not_of(" \t", pos);
  const bool quoted = start != std::string::npos && (text[start] == '"' || text[start] == '\'');
  std::string quotedValue;
  size_t valueEnd = pos;
  if (quoted) {
    // The closing quote must match the opening one, so a value in double quotes may hold a single
    // quote, and the other way round.
    const size_t close = text.find(text[start], start + 1);
    if (close == std::string::npos) throw Malformed(text, "a quoted value is not closed");
    quotedValue = text.substr(start + 1, close - start - 1);
    valueEnd = close + 1;
  }
  // When no ';' is left, find returns npos and min clamps end to the text's length.
  const size_t end = std::min(text.find(';', valueEnd), text.size());
  const std::string rest = Trimmed(text.substr(valueEnd, end - valueEnd));
  if (quoted && !rest.empty()) throw Malformed(text, "text follows a quoted value");
  // pos lands just past the ';' or at the end of the text, so the caller's loop stops there.
  pos = std::min(end + 1, text.size());
  return quoted ? quotedValue : rest;
}

static std::string DataSourceOfProviderForm(const std::string& text) {
  std::string dataSource;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t keyEnd = std::min(text.find_first_of("=;", pos), text.size());
    const std::string key = Trimmed(text.substr(pos, keyEnd - pos));
    // A segment without '=' is allowed only when it is blank, as in ";;" or a trailing ';'.
    if (keyEnd == text.size() || text[keyEnd] == ';') {
      if (!key.empty()) throw Malformed(text, "\"" + key + "\" has no value");
      pos = std::min(keyEnd + 1, text.size());
      continue;
    }
    if (key.empty()) throw Malformed(text, "a value has no key");
    pos = keyEnd + 1;
    std::string value = ReadValue(text, pos);
    if (LowerCase(key) == "data source") dataSource = std::move(value);
  }
  return dataSource;
}

std::string DataSourceOf(const std::string& connectionString) {
  const std::string file = connectionString.find('=') == std::string::npos
                               ? Trimmed(connectionString)
                               : DataSourceOfProviderForm(connectionString);
  if (file.empty()) throw EDatabaseError("The connection string \"" + connectionString + "\" names no database file");
  return file;
}
