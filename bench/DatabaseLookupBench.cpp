// One character's lookup as a conversion does it: close, set the text, bind the
// character, open, read every reading. Target: well under 100 us a character,
// so that converting a page of 1000 characters stays far below 100 ms.
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

// A database shaped like the dictionary: 21,000 characters of 1 to 3 readings.
static std::string MakeDictionary() {
  // The process id in the name lets runs in parallel keep separate files, and removing any
  // leftover means the CREATE TABLE below starts on an empty database.
  const std::string file = (std::filesystem::temp_directory_path() / ("database_bench-" + std::to_string(getpid()) + ".db")).string();
  std::filesystem::remove(file);
  sqlite3* handle = nullptr;
  sqlite3_open(file.c_str(), &handle);
  // BEGIN opens one transaction, closed by the COMMIT after the index is built, so all inserts are
  // committed together rather than one at a time.
  sqlite3_exec(handle, "BEGIN; CREATE TABLE cantonesePhonetic (Charactor BLOB NOT NULL, cantonesePhonetic TEXT NOT NULL);",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(handle, "INSERT INTO cantonesePhonetic VALUES (?, ?)", -1, &insert, nullptr);
  // Lead bytes 0x81 to 0xFE (126 values) times trail bytes 0x40 to 0xFE (191 values) give 24,066
  // two-byte keys.
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const char key[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      // Each key gets one to three rows; for lead 0x81 (129) and trail 0x40 (64), 193 % 3 is 1, so
      // it gets jyut1 and jyut2.
      for (int reading = 0; reading <= (lead + trail) % 3; ++reading) {
        const std::string text = "jyut" + std::to_string(reading + 1);
        // SQLITE_TRANSIENT makes SQLite copy the key and text, which are loop locals.
        sqlite3_bind_blob(insert, 1, key, 2, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
      }
    }
  }
  sqlite3_finalize(insert);
  sqlite3_exec(handle, "CREATE INDEX cantonesePhonetic_Charactor ON cantonesePhonetic (Charactor); COMMIT;",
               nullptr, nullptr, nullptr);
  sqlite3_close(handle);
  return file;
}

static void BM_LookUpOneCharacter(benchmark::State& state) {
  const std::string file = MakeDictionary();
  TDatabaseConnection connection;
  connection.SetConnectionString("Data Source=" + file);
  connection.Open();
  TDatabaseQuery query(&connection);
  // Every key here falls inside the lead and trail ranges above, so each lookup finds rows.
  const std::string characters[] = {"\xCE\xD2", "\xBB\xE1", "\x81\x40", "\xFE\x4F"};
  size_t next = 0;
  for (auto _ : state) {
    // Each iteration repeats the full close, set, bind and open sequence of a real lookup, rather
    // than reusing an open query.
    query.Close();
    query.SetSQL("SELECT * FROM cantonesePhonetic WHERE Charactor = ?");
    query.SetParameter(0, characters[next++ % 4]);
    query.Open();
    for (int i = 0; i < query.RecordCount(); ++i, query.Next()) benchmark::DoNotOptimize(query.FieldByName("cantonesePhonetic"));
  }
  connection.Close();
  std::filesystem::remove(file);
}
BENCHMARK(BM_LookUpOneCharacter);

BENCHMARK_MAIN();
