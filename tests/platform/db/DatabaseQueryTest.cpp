/*
 * Tests the query and connection classes against a scratch database built by TTestDatabase from
 * DictionaryRows. It covers exact parameterised lookups, cursor movement, reopening with new SQL,
 * error messages for misuse, and how a connection opens, fails and closes. The fixture points its
 * connection at the scratch file and binds one query to it. Lookup runs LookupSQL with a single
 * parameter and walks RecordCount rows with Next to gather readings. Failures arrive as
 * EDatabaseError and are compared by message text through MessageOf.
 */
#include "TestDatabase.h"

#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/DatabaseQuery.h"

#include <gtest/gtest.h>

#include <fstream>

// One '?' placeholder, filled by SetParameter(0, key) in Lookup.
static const char* const LookupSQL = "SELECT * FROM cantonesePhonetic WHERE Charactor = ?";

// Rows of two characters interleaved, so that only the lookup can put them in
// order, and neighbours of the bytes that act as wildcards in LIKE patterns.
static const std::vector<TTestRow> DictionaryRows = {
    {"\xCE\xD2", "ngo5"},  {"\xBB\xE1", "wui6"},  {"\xCE\xD2", "o5"},    {"\xBB\xE1", "wui5"},
    {"\xBB\xE1", "kui2"},  {"\x81\x60", "after_underscore1"}, {"\x81\x5C", "backslash1"},
    {"\x81\x5D", "after_bracket1"}, {"\xB0\xA1", std::nullopt},
};

// Returns the caught message, or "(no error)" so that a call that does not throw fails the
// caller's find; other exception types pass through.
static std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EDatabaseError& error) {
    return error.what();
  }
  return "(no error)";
}

class DatabaseQueryTest : public ::testing::Test {
protected:
  // Runs after every member is built, so Database.File() already names the scratch file.
  DatabaseQueryTest() { Connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" + Database.File() + ";"); }

  std::vector<std::string> Lookup(const std::string& key) {
    Query.SetSQL(LookupSQL);
    Query.SetParameter(0, key);
    Query.Open();
    std::vector<std::string> readings;
    // The counter and the cursor advance together, so exactly RecordCount rows are read.
    for (int i = 0; i < Query.RecordCount(); ++i, Query.Next()) readings.push_back(Query.FieldByName("cantonesePhonetic"));
    return readings;
  }

  // Members are destroyed in reverse order, so the query goes before the connection it points at.
  TTestDatabase Database{DictionaryRows};
  TDatabaseConnection Connection;
  TDatabaseQuery Query{&Connection};
};

TEST_F(DatabaseQueryTest, ExactLookupKeepsTheStoredOrderAndNothingElse) {
  using TReadings = std::vector<std::string>;
  const std::pair<std::string, TReadings> cases[] = {
      {"\xCE\xD2", {"ngo5", "o5"}},
      {"\xBB\xE1", {"wui6", "wui5", "kui2"}},
      {"\xB0\xA1", {""}},                 // a null reading reads as empty text
      {"\xC4\xE3", {}},                   // not in the table
      {"\x81\x5F", {}},                   // '_' as trail byte: no single-character wildcard
      {"\x81\x5B", {}},                   // '[' as trail byte: no character class
      {"\x81%", {}},
      {"%", {}},
      {"\x81\x5C", {"backslash1"}},       // '\' as trail byte is an ordinary byte
      {"\" or \"\"=\"", {}},
      {"\xCE\xD2' OR '1'='1", {}},
      {"\xCE\xD2\"; DROP TABLE cantonesePhonetic; --", {}},
      {"\xCE", {}},                       // half a character
      {"", {}},
  };
  for (const auto& [key, readings] : cases) EXPECT_EQ(Lookup(key), readings) << "key of " << key.size() << " bytes";
  // After the keys carrying quotes and SQL text, both rows for this key remain, so none of those
  // keys ran as SQL.
  EXPECT_EQ(Lookup("\xCE\xD2").size(), 2u) << "the table is intact";
}

TEST_F(DatabaseQueryTest, CursorWalksTheRowsOnce) {
  Query.SetSQL(LookupSQL);
  Query.SetParameter(0, "\xBB\xE1");
  Query.Open();
  ASSERT_EQ(Query.RecordCount(), 3);
  EXPECT_EQ(Query.FieldByName("CANTONESEPHONETIC"), "wui6") << "field names ignore letter case";
  EXPECT_EQ(Query.FieldByName("Charactor"), "\xBB\xE1");
  Query.Next();
  Query.Next();
  EXPECT_FALSE(Query.Eof());
  EXPECT_EQ(Query.FieldByName("cantonesePhonetic"), "kui2");
  Query.Next();
  EXPECT_TRUE(Query.Eof());
  // Next at the end does no harm and leaves Eof true.
  Query.Next();
  EXPECT_TRUE(Query.Eof());
  EXPECT_EQ(Query.RecordCount(), 3) << "the count does not move with the cursor";
  // Past the last row, FieldByName throws rather than returning text.
  EXPECT_NE(MessageOf([&] { Query.FieldByName("cantonesePhonetic"); }).find("no current row"), std::string::npos);
  EXPECT_NE(MessageOf([&] { Query.FieldByName("Reading"); }).find("no field \"Reading\""), std::string::npos);
}

TEST_F(DatabaseQueryTest, ReopeningWithAnotherTextForgetsTheOldParameters) {
  Lookup("\xCE\xD2");
  Query.SetSQL("SELECT count(*) AS n FROM cantonesePhonetic");
  EXPECT_FALSE(Query.Active()) << "a new text closes the query";
  Query.Open();
  // Nine is the number of DictionaryRows; opening succeeds because the parameter bound by Lookup
  // was dropped along with the old text.
  EXPECT_EQ(Query.FieldByName("n"), "9");
}

TEST_F(DatabaseQueryTest, MisuseFailsWithAClearMessage) {
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { Query.RecordCount(); }, "The query is not open"},
      {[&] { Query.SetSQL("\n"); Query.Open(); }, "The query has no SQL text"},
      {[&] { Query.SetSQL(LookupSQL); Query.Open(); }, "parameter 0 has no value"},
      {[&] { Query.SetSQL("SELECT 1"); Query.SetParameter(0, "x"); Query.Open(); }, "parameter 0 has no \"?\""},
      {[&] { Query.SetSQL("SELECT 1; SELECT 2"); Query.Open(); }, "more than one statement"},
      {[&] { Query.SetSQL("SELECT * FROM missingTable"); Query.Open(); }, "no such table: missingTable"},
      {[&] { Query.SetSQL("DELETE FROM cantonesePhonetic"); Query.Open(); }, "readonly"},
      {[&] { TDatabaseQuery orphan; orphan.SetSQL("SELECT 1"); orphan.Open(); }, "no database connection"},
  };
  // Each failed Open must leave the fixture's query inactive.
  for (const auto& [action, expected] : cases) {
    const std::string message = MessageOf(action);
    EXPECT_NE(message.find(expected), std::string::npos) << message;
    EXPECT_FALSE(Query.Active());
  }
  EXPECT_EQ(Lookup("\xCE\xD2").size(), 2u) << "the failed delete changed nothing";
}

TEST_F(DatabaseQueryTest, QueryOpensItsClosedConnection) {
  // The first Lookup opens the closed connection itself; after Close, the next Lookup reopens it.
  ASSERT_FALSE(Connection.Connected());
  EXPECT_EQ(Lookup("\xCE\xD2").size(), 2u);
  EXPECT_TRUE(Connection.Connected());
  Connection.Close();
  EXPECT_EQ(Lookup("\xBB\xE1").size(), 3u);
}

TEST(DatabaseConnection, MissingFileFailsEveryTimeAndCreatesNothing) {
  TTestDatabase scratch;
  // The folder exists, but this file in it does not.
  const std::string missing = (scratch.Folder() / "cantoneseDictionary.db").string();
  TDatabaseConnection connection;
  connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" + missing + ";");
  const std::string expected = "Cannot open the database \"" + missing + "\": unable to open database file";
  EXPECT_EQ(MessageOf([&] { connection.Open(); }), expected);
  EXPECT_FALSE(connection.Connected());

  TDatabaseQuery query(&connection);
  query.SetSQL(LookupSQL);
  query.SetParameter(0, "\xCE\xD2");
  // The failure is not remembered: each Open tries again and throws the same message.
  EXPECT_EQ(MessageOf([&] { query.Open(); }), expected) << "each lookup repeats the error";
  EXPECT_EQ(MessageOf([&] { query.Open(); }), expected);
  // Failed opens must not create the file.
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(DatabaseConnection, RefusesAFileThatIsNotADatabase) {
  TTestDatabase scratch;
  const std::string file = (scratch.Folder() / "notes.db").string();
  std::ofstream(file) << "These are not the rows you are looking for.\n";
  TDatabaseConnection connection;
  // A bare path with no '=' is taken as the data source.
  connection.SetConnectionString(file);
  EXPECT_EQ(MessageOf([&] { connection.Open(); }), "Cannot open the database \"" + file + "\": file is not a database");
  EXPECT_FALSE(connection.Connected());
}

TEST(DatabaseConnection, NewConnectionStringClosesTheOldConnection) {
  TTestDatabase first(std::vector<TTestRow>{{"\xCE\xD2", "ngo5"}});
  TDatabaseConnection connection;
  connection.SetConnectionString(first.File());
  connection.Open();
  ASSERT_TRUE(connection.Connected());
  // Even when it names the same file, a new string closes the open connection.
  connection.SetConnectionString("Data Source=" + first.File());
  EXPECT_FALSE(connection.Connected());
}
