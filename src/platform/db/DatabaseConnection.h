// TDatabaseConnection: a read-only connection to the SQLite database file that
// its connection string names (both forms of ConnectionString.h).
//
// Open never creates a file: a missing or unreadable file, or one that is not
// a database, fails with an EDatabaseError naming it, and the connection stays
// closed. Other processes may open the same file at the same time. Changing
// the connection string closes an open connection.
#pragma once

#include <string>

struct sqlite3;

class TDatabaseConnection {
public:
  TDatabaseConnection() = default;
  ~TDatabaseConnection();
  TDatabaseConnection(const TDatabaseConnection&) = delete;
  TDatabaseConnection& operator=(const TDatabaseConnection&) = delete;

  const std::string& ConnectionString() const { return FConnectionString; }
  void SetConnectionString(const std::string& connectionString);

  void Open();  // does nothing when already connected
  void Close();
  bool Connected() const { return FHandle != nullptr; }

  // The open SQLite handle for queries; null while closed.
  sqlite3* Handle() const { return FHandle; }

private:
  std::string FConnectionString;
  sqlite3* FHandle = nullptr;
};
