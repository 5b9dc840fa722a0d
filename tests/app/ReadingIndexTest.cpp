// The dictionary's readings in memory: both tables, in the database's order,
// looked up by the characters' 8-bit forms.
#include "ProgramFixture.h"

#include "app/ReadingIndex.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Each test gets a fresh dictionary of five GBK rows and a connection naming that file. A UTF-8
// table is added only when a test asks for it.
class ReadingIndexTest : public ::testing::Test {
protected:
  // The three readings of one key are split by another key's row, so the expected order must come
  // from row order, not from grouping by key.
  ReadingIndexTest() {
    // 我 CED2, 行 D0D0 (rows given out of key order), 乢 815F.
    Program.WriteDictionary({{"\xCE\xD2", "ngo5"}, {"\xD0\xD0", "hang4"}, {"\x81\x5F", "wild1"},
                             {"\xD0\xD0", "haang4"}, {"\xD0\xD0", "hong4"}});
    Connection.SetConnectionString("Data Source=" + Program.Folder() + "cantoneseDictionary.db");
  }

  // The table of characters outside GBK, as the dictionary builder writes it.
  void AddUtf8Table(const std::vector<std::pair<std::string, std::string>>& rows) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((Program.Folder() + "cantoneseDictionary.db").c_str(), &db), SQLITE_OK);
    std::string sql = "CREATE TABLE cantonesePhoneticUtf8 (Charactor TEXT NOT NULL, cantonesePhonetic TEXT NOT NULL);";
    // Builds one script of CREATE plus one INSERT per row, run in a single sqlite3_exec.
    for (const auto& [character, reading] : rows) sql += "INSERT INTO cantonesePhoneticUtf8 VALUES ('" + character + "', '" + reading + "');";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  // Copies the found range into a vector so it can be compared with a plain list.
  static std::vector<std::string> Readings(const TReadingIndex& index, std::string_view character) {
    const auto found = index.Find(character);
    return {found.begin(), found.end()};
  }

  // Declared before Connection, so the folder is created before the connection and removed after
  // it.
  TProgramFixture Program;
  TDatabaseConnection Connection;
};

TEST_F(ReadingIndexTest, FindsEveryCharacterOfBothTablesInTheDatabasesOrder) {
  // The UTF-8 rows include a duplicate key in non-adjacent rows, a character the GBK table already
  // holds and a two-letter key. The cases show the duplicate's readings kept in row order and the
  // last two never surfacing.
  AddUtf8Table({{"𠮶", "go2"}, {"𨋢", "lip1"}, {"𠮶", "go4"}, {"㑳", "zau6"}, {"我", "never"}, {"ab", "never"}});
  const TReadingIndex index(Connection);
  const struct {
    const char* What;
    std::string Character;
    std::vector<std::string> Readings;
  } cases[] = {
      {"one reading", "\xCE\xD2", {"ngo5"}},
      {"several, in row order", "\xD0\xD0", {"hang4", "haang4", "hong4"}},
      {"a SQL wildcard byte is a byte", "\x81\x5F", {"wild1"}},
      {"unknown pair", "\xBA\xC3", {}},
      {"outside GBK, four bytes", "\x95\x34\xB2\x34" /* 𠮶 */, {"go2", "go4"}},
      {"outside GBK, another", "\x97\x38\xCD\x32" /* 𨋢 */, {"lip1"}},
      {"outside GBK, a GB18030 pair", "\xFE\x55" /* 㑳 */, {"zau6"}},
      {"emoji", "\x94\x39\xFC\x36", {}},
      {"not one character", "\xCE", {}},
  };
  // Each failure is tagged with its case's What.
  for (const auto& c : cases) EXPECT_EQ(Readings(index, c.Character), c.Readings) << c.What;
}

// With no UTF-8 table, construction still succeeds, GBK keys are found and four-byte keys simply
// find nothing.
TEST_F(ReadingIndexTest, ADictionaryWithoutTheUtf8TableStillServesItsGbkCharacters) {
  const TReadingIndex index(Connection);
  EXPECT_THAT(Readings(index, "\xCE\xD2"), ElementsAre("ngo5"));
  EXPECT_THAT(Readings(index, "\x97\x38\xCD\x32"), IsEmpty());
}

// Reads turns false on close and true again on reopen. It also turns false once the connection
// names another file. Building an index on a connection to a missing file throws EDatabaseError.
TEST_F(ReadingIndexTest, StandsForItsConnectionOnlyWhileItStaysOpenOnTheSameFile) {
  const TReadingIndex index(Connection);
  EXPECT_TRUE(index.Reads(Connection));
  Connection.Close();
  EXPECT_FALSE(index.Reads(Connection));
  Connection.Open();
  EXPECT_TRUE(index.Reads(Connection));
  Connection.SetConnectionString("Data Source=" + Program.Folder() + "gone.db");
  EXPECT_FALSE(index.Reads(Connection));
  EXPECT_THROW(TReadingIndex{Connection}, EDatabaseError);
}

}  // namespace
