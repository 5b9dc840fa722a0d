#include "platform/db/DatabaseConnection.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/DatabaseError.h"

#include <sqlite3.h>

// How long a lookup waits for another process that is writing the file.
static constexpr int BusyTimeoutMs = 2000;

TDatabaseConnection::~TDatabaseConnection() { Close(); }

void TDatabaseConnection::SetConnectionString(const std::string& connectionString) {
  Close();
  FConnectionString = connectionString;
}

// SQLite opens files lazily: reading the schema is what tells a database from
// any other file, so a bad file fails here rather than at the first lookup.
static void CheckIsDatabase(sqlite3* handle) {
  const int result = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) throw EDatabaseError(sqlite3_errmsg(handle));
}

void TDatabaseConnection::Open() {
  if (Connected()) return;
  const std::string file = DataSourceOf(FConnectionString);
  sqlite3* handle = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
  try {
    if (result != SQLITE_OK) throw EDatabaseError(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result));
    sqlite3_busy_timeout(handle, BusyTimeoutMs);
    CheckIsDatabase(handle);
  } catch (const EDatabaseError& error) {
    sqlite3_close(handle);
    throw EDatabaseError("Cannot open the database \"" + file + "\": " + error.what());
  }
  FHandle = handle;
}

void TDatabaseConnection::Close() {
  if (!FHandle) return;
  sqlite3_close(FHandle);
  FHandle = nullptr;
}
