// TDatabaseQuery: one SQL statement run over a TDatabaseConnection. Opening
// runs it and keeps its rows in memory (lookups return a handful), in the order
// the database delivers them; a cursor then walks them.
//
// Values reach the statement only as bound parameters, never spliced into the
// SQL text: parameter i (from 0) fills the i-th "?". A parameter is bound as a
// blob, which equals a stored value only when every byte is the same, so no
// byte of it can act as a wildcard, a quote or SQL.
//
// Opening over a closed connection opens the connection first, so a missing
// database fails again with its own message. Every failure is an
// EDatabaseError; reading a field needs an open query and a current row.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TDatabaseConnection;

class TDatabaseQuery {
public:
  explicit TDatabaseQuery(TDatabaseConnection* connection = nullptr) : FConnection(connection) {}

  void SetConnection(TDatabaseConnection* connection);

  const std::string& SQL() const { return FSQL; }
  // Closes the query and forgets the parameters of the previous text.
  void SetSQL(const std::string& text);
  void SetParameter(size_t index, std::string_view bytes);

  void Open();
  void Close();
  bool Active() const { return FActive; }

  int RecordCount() const;
  bool Eof() const;
  void Next();  // does nothing at the end
  // The named column of the current row as text (a null value is empty); the
  // name ignores letter case.
  std::string FieldByName(const std::string& name) const;

private:
  using TRow = std::vector<std::string>;

  void CheckActive() const;
  TDatabaseConnection& OpenConnection();

  TDatabaseConnection* FConnection;
  std::string FSQL;
  std::vector<std::optional<std::string>> FParameters;
  bool FActive = false;
  std::vector<std::string> FFieldNames;
  std::vector<TRow> FRows;
  size_t FCurrent = 0;
};
