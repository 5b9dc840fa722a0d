#include "app/ReadingIndex.h"

#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"
#include "platform/text/Encoding.h"
#include "platform/text/GbkCharacters.h"

namespace {

constexpr uint32_t PairCount = 0x10000;

uint32_t PairKey(std::string_view character) { return uint32_t(uint8_t(character[0])) << 8 | uint8_t(character[1]); }

uint32_t FourByteKey(std::string_view character) {
  uint32_t key = 0;
  for (char byte : character) key = key << 8 | uint8_t(byte);
  return key;
}

// A character's rows in rowid order, which is how a lookup by key delivers them.
const char* const GbkRows = "SELECT Charactor, cantonesePhonetic FROM cantonesePhonetic ORDER BY Charactor, rowid";
const char* const Utf8Rows =
    "SELECT Charactor, cantonesePhonetic FROM cantonesePhoneticUtf8 ORDER BY Charactor, rowid";
const char* const HasUtf8Table =
    "SELECT count(*) AS n FROM sqlite_master WHERE type = 'table' AND name = 'cantonesePhoneticUtf8'";

}  // namespace

TReadingIndex::TReadingIndex(TDatabaseConnection& connection)
    : FConnectionString(connection.ConnectionString()), FPairs(PairCount) {
  TDatabaseQuery query(&connection);
  const auto readAll = [&](const char* sql, auto toCharacter) {
    query.SetSQL(sql);
    query.Open();
    for (; !query.Eof(); query.Next())
      Add(toCharacter(query.FieldByName("Charactor")), query.FieldByName("cantonesePhonetic"));
  };
  readAll(GbkRows, [](std::string key) { return key; });
  query.SetSQL(HasUtf8Table);
  query.Open();
  if (query.FieldByName("n") != "0") readAll(Utf8Rows, [](const std::string& key) { return Utf8ToGbk(key); });
}

// Rows come grouped by character, so each character's readings are one run.
// A key that is not one character of two or four bytes can never be looked
// up and is left out; so is a character both tables hold, the second time.
void TReadingIndex::Add(std::string_view character, std::string reading) {
  const size_t length = GbkCharLength(character, 0);
  if (length != character.size() || (length != 2 && length != 4)) return;
  TSpan& span = length == 2 ? FPairs[PairKey(character)] : FFourByte[FourByteKey(character)];
  const auto next = uint32_t(FReadings.size());
  if (span.Count > 0 && span.First + span.Count != next) return;
  if (span.Count == 0) span.First = next;
  ++span.Count;
  FReadings.push_back(std::move(reading));
}

std::span<const std::string> TReadingIndex::Find(std::string_view character) const {
  TSpan span;
  if (character.size() == 2) {
    span = FPairs[PairKey(character)];
  } else if (character.size() == 4) {
    const auto found = FFourByte.find(FourByteKey(character));
    if (found == FFourByte.end()) return {};
    span = found->second;
  }
  return std::span<const std::string>(FReadings).subspan(span.First, span.Count);
}

bool TReadingIndex::Reads(const TDatabaseConnection& connection) const {
  return connection.Connected() && connection.ConnectionString() == FConnectionString;
}
