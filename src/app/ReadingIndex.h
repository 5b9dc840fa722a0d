// TReadingIndex: every reading of the dictionary in memory, read once from
// the database file (which stays the source of truth), so that a conversion
// finds a character's readings without a query per character.
//
// Characters are looked up by their 8-bit form, as the memos hold them (see
// platform/text/Encoding.h): the table cantonesePhonetic is keyed by the two
// GBK bytes; the table cantonesePhoneticUtf8 holds the characters GBK lacks,
// keyed by their UTF-8 text, and is read into the same 8-bit forms. Older
// dictionaries lack that table: their characters outside GBK have no readings.
// A character's readings keep the order the database delivers them in.
//
// The index stands for the connection it was read over while that stays open
// on the same file: once the connection is closed or pointed elsewhere, it is
// read again (and a missing file fails again with its own error).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TDatabaseConnection;

class TReadingIndex {
public:
  // Reads the dictionary over the connection (opening it if needed); every
  // failure is an EDatabaseError.
  explicit TReadingIndex(TDatabaseConnection& connection);

  // The readings of one character in its 8-bit form (two or four bytes),
  // most likely first; empty when the dictionary does not know it.
  std::span<const std::string> Find(std::string_view character) const;
  // Whether the index still stands for what the connection reads.
  bool Reads(const TDatabaseConnection& connection) const;

private:
  struct TSpan {
    uint32_t First = 0;
    uint32_t Count = 0;
  };

  void Add(std::string_view character, std::string reading);

  std::string FConnectionString;
  std::vector<std::string> FReadings;
  std::vector<TSpan> FPairs;                      // by lead byte * 256 + trail byte
  std::unordered_map<uint32_t, TSpan> FFourByte;  // by the four bytes, big-endian
};
