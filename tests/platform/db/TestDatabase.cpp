/*
 * Builds a small SQLite database shaped like the dictionary for one TTestDatabase. The constructor
 * makes a fresh scratch folder, creates the table and its index in the file File() names, and
 * inserts the given rows through one prepared statement. The destructor removes the whole folder.
 * Check turns any SQLite result other than success or done into a runtime_error that carries
 * SQLite's message.
 */
#include "TestDatabase.h"

#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

static std::filesystem::path MakeScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "db_tests-XXXXXX").string();
  // mkdtemp overwrites the trailing XXXXXX in place with a unique name, so the created folder's
  // path is read back from pattern.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
  return pattern;
}

static void Check(sqlite3* handle, int result) {
  // SQLITE_DONE is accepted as well because sqlite3_step returns it when an insert finishes.
  if (result != SQLITE_OK && result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(handle));
}

static void InsertRows(sqlite3* handle, const std::vector<TTestRow>& rows) {
  sqlite3_stmt* insert = nullptr;
  Check(handle, sqlite3_prepare_v2(handle, "INSERT INTO cantonesePhonetic VALUES (?, ?)", -1, &insert, nullptr));
  for (const TTestRow& row : rows) {
    sqlite3_bind_blob(insert, 1, row.Charactor.data(), static_cast<int>(row.Charactor.size()), SQLITE_TRANSIENT);
    if (row.Reading)
      sqlite3_bind_text(insert, 2, row.Reading->data(), static_cast<int>(row.Reading->size()), SQLITE_TRANSIENT);
    else
      sqlite3_bind_null(insert, 2);
    Check(handle, sqlite3_step(insert));
    // Resetting lets the one prepared statement run again for the next row, whose values are bound
    // afresh.
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
}

TTestDatabase::TTestDatabase(const std::vector<TTestRow>& rows) : FFolder(MakeScratchFolder()) {
  sqlite3* raw = nullptr;
  sqlite3_open(File().c_str(), &raw);
  // The owner closes the database however the constructor leaves, including when Check throws.
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle(raw, &sqlite3_close);
  Check(raw, sqlite3_exec(raw,
                          "CREATE TABLE cantonesePhonetic (Charactor BLOB NOT NULL, cantonesePhonetic TEXT);"
                          "CREATE INDEX cantonesePhonetic_Charactor ON cantonesePhonetic (Charactor);",
                          nullptr, nullptr, nullptr));
  InsertRows(raw, rows);
}

TTestDatabase::~TTestDatabase() { std::filesystem::remove_all(FFolder); }
