// TTestDatabase: a scratch folder with a small database shaped like the
// dictionary (table cantonesePhonetic: Charactor blob, cantonesePhonetic text),
// made for one test from the rows given, in that order; removed with the object.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct TTestRow {
  std::string Charactor;                 // bytes, stored as a blob
  std::optional<std::string> Reading;    // nullopt stores NULL
};

class TTestDatabase {
public:
  explicit TTestDatabase(const std::vector<TTestRow>& rows = {});
  ~TTestDatabase();
  TTestDatabase(const TTestDatabase&) = delete;
  TTestDatabase& operator=(const TTestDatabase&) = delete;

  const std::filesystem::path& Folder() const { return FFolder; }
  std::string File() const { return (FFolder / "dictionary.db").string(); }

private:
  std::filesystem::path FFolder;
};
