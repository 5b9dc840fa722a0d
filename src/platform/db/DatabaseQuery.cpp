/*
 * Runs the query's single statement in full at Open. OpenConnection opens the connection, Prepare
 * compiles exactly one statement, and Bind fills every placeholder from FParameters. The step loop
 * then copies each row's columns into memory as text. The field names, rows and cursor are
 * replaced only after the loop succeeds, so a failure leaves the query inactive and empty.
 * SetConnection and SetSQL close the query first, so its rows never outlive the text or connection
 * they came from.
 */
#include "platform/db/DatabaseQuery.h"

#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseError.h"

#include <sqlite3.h>

#include <memory>
#include <strings.h>

using TStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

static EDatabaseError QueryError(const std::string& why, const std::string& sql) {
  return EDatabaseError("Query failed: " + why + " in \"" + sql + "\"");
}

static bool IsBlankOrSemicolons(const char* text) {
  // Serves both for the whole SQL text and for the tail after the first statement, so "SELECT 1;
  // ;" counts as one statement.
  return std::string(text).find_first_not_of(" \t\r\n;") == std::string::npos;
}

// Compiles exactly one statement: a second one in the text is refused rather
// than silently dropped.
static TStatement Prepare(sqlite3* handle, const std::string& sql) {
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  const int result = sqlite3_prepare_v2(handle, sql.c_str(), static_cast<int>(sql.size()), &raw, &tail);
  // The statement is owned before any check, so each throw below finalizes it.
  TStatement statement(raw, &sqlite3_finalize);
  if (result != SQLITE_OK) throw QueryError(sqlite3_errmsg(handle), sql);
  // Text with no statement in it, such as a comment alone, compiles without error to a null
  // statement.
  if (!statement) throw QueryError("there is no statement", sql);
  if (tail && !IsBlankOrSemicolons(tail)) throw QueryError("the text holds more than one statement", sql);
  return statement;
}

static void Bind(sqlite3_stmt* statement, const std::vector<std::optional<std::string>>& parameters,
                 const std::string& sql) {
  const size_t placeholders = static_cast<size_t>(sqlite3_bind_parameter_count(statement));
  // Example: with two "?" and three parameters, parameter 2 is reported as having no "?".
  if (parameters.size() > placeholders)
    throw QueryError("parameter " + std::to_string(parameters.size() - 1) + " has no \"?\"", sql);
  for (size_t i = 0; i < placeholders; ++i) {
    // A gap left by setting a higher index first is an empty optional and fails here. So does a
    // trailing placeholder that no parameter reaches.
    if (i >= parameters.size() || !parameters[i]) throw QueryError("parameter " + std::to_string(i) + " has no value", sql);
    const std::string& bytes = *parameters[i];
    const int position = static_cast<int>(i + 1);
    // A null pointer would bind NULL, which equals nothing; an empty value is an empty blob.
    const int result = bytes.empty() ? sqlite3_bind_zeroblob(statement, position, 0)
                                     : sqlite3_bind_blob(statement, position, bytes.data(),
                                                         static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    if (result != SQLITE_OK) throw QueryError(sqlite3_errstr(result), sql);
  }
}

static std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (!text) return {};
  // The byte count keeps embedded zero bytes that copying up to the first zero would cut off.
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

void TDatabaseQuery::SetConnection(TDatabaseConnection* connection) {
  Close();
  FConnection = connection;
}

void TDatabaseQuery::SetSQL(const std::string& text) {
  Close();
  FSQL = text;
  FParameters.clear();
}

void TDatabaseQuery::SetParameter(size_t index, std::string_view bytes) {
  // Setting parameter 3 first grows the list to four entries and leaves 0 to 2 unset until they
  // are given.
  if (index >= FParameters.size()) FParameters.resize(index + 1);
  FParameters[index] = std::string(bytes);
}

TDatabaseConnection& TDatabaseQuery::OpenConnection() {
  if (!FConnection) throw EDatabaseError("The query has no database connection");
  FConnection->Open();
  return *FConnection;
}

void TDatabaseQuery::Open() {
  if (FActive) return;
  sqlite3* handle = OpenConnection().Handle();
  if (IsBlankOrSemicolons(FSQL.c_str())) throw EDatabaseError("The query has no SQL text");
  TStatement statement = Prepare(handle, FSQL);
  Bind(statement.get(), FParameters, FSQL);

  const int columns = sqlite3_column_count(statement.get());
  std::vector<std::string> fieldNames;
  for (int column = 0; column < columns; ++column) fieldNames.emplace_back(sqlite3_column_name(statement.get(), column));
  std::vector<TRow> rows;
  int result;
  while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
    TRow& row = rows.emplace_back();
    for (int column = 0; column < columns; ++column) row.push_back(ColumnText(statement.get(), column));
  }
  // Stepping ends with SQLITE_DONE only when every row was read; any other code is reported with
  // the connection's message.
  if (result != SQLITE_DONE) throw QueryError(sqlite3_errmsg(handle), FSQL);

  FFieldNames = std::move(fieldNames);
  FRows = std::move(rows);
  FCurrent = 0;
  FActive = true;
}

void TDatabaseQuery::Close() {
  FActive = false;
  FFieldNames.clear();
  FRows.clear();
  FCurrent = 0;
}

void TDatabaseQuery::CheckActive() const {
  if (!FActive) throw EDatabaseError("The query is not open");
}

int TDatabaseQuery::RecordCount() const {
  CheckActive();
  return static_cast<int>(FRows.size());
}

bool TDatabaseQuery::Eof() const {
  CheckActive();
  return FCurrent >= FRows.size();
}

void TDatabaseQuery::Next() {
  CheckActive();
  if (FCurrent < FRows.size()) ++FCurrent;
}

std::string TDatabaseQuery::FieldByName(const std::string& name) const {
  CheckActive();
  for (size_t column = 0; column < FFieldNames.size(); ++column) {
    // The first column whose name matches, ignoring case, wins. Eof is checked only after a match,
    // so an unknown name past the end still reports the missing field.
    if (strcasecmp(FFieldNames[column].c_str(), name.c_str()) != 0) continue;
    if (Eof()) throw EDatabaseError("The query has no current row to read \"" + name + "\" from");
    return FRows[FCurrent][column];
  }
  throw EDatabaseError("The query has no field \"" + name + "\"");
}
