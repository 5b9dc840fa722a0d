// Checks what set-up builds into the program folder: the dictionary database
// and one sound file per reading.
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// The folder comes from the compile-time definition KELVARO_PROGRAM_DIR; every test reads what
// set-up placed there.
static const std::filesystem::path ProgramFolder = KELVARO_PROGRAM_DIR;

class DictionaryTest : public ::testing::Test {
protected:
  void SetUp() override {
    const auto file = ProgramFolder / "cantoneseDictionary.db";
    // A fatal failure in SetUp skips the test body, so a missing database reports the set-up
    // command rather than a connection error.
    ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing: run scripts/setup-data " << ProgramFolder;
    Connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" + file.string() + ";");
    Connection.Open();
  }

  // Binds key to the first placeholder only when given; with no key it suits queries without
  // placeholders. Each row's field is collected as text, and an empty result gives an empty
  // vector.
  std::vector<std::string> Column(const std::string& sql, const std::string& field, const std::string* key = nullptr) {
    Query.SetSQL(sql);
    if (key) Query.SetParameter(0, *key);
    Query.Open();
    std::vector<std::string> values;
    for (; !Query.Eof(); Query.Next()) values.push_back(Query.FieldByName(field));
    return values;
  }

  std::vector<std::string> Readings(const std::string& gbkCharacter) {
    // There is no ORDER BY, so the order the tests check is the order the query returns the rows
    // in.
    return Column("SELECT * FROM cantonesePhonetic WHERE Charactor = ?", "cantonesePhonetic", &gbkCharacter);
  }

  TDatabaseConnection Connection;
  // Query takes the connection's address, so Connection must be declared, and thus constructed,
  // before it.
  TDatabaseQuery Query{&Connection};
};

TEST_F(DictionaryTest, ReadingsComeMostLikelyFirst) {
  using TReadings = std::vector<std::string>;
  // Each case pairs a two-byte GBK key with its full list of readings in order; an empty list
  // means the key has no row.
  const std::pair<const char*, TReadings> cases[] = {
      {"\xCE\xD2", {"ngo5"}},                           // 我 (the casual o5 is not curated)
      {"\x81\xDA", {"keoi5", "heoi5"}},                 // 佢 (only in GBK's extension area)
      {"\xCA\xE4", {"syu1"}},                           // 输 (simplified)
      {"\xA3\xAC", {}},                                 // full-width comma
  };
  // Whole vectors are compared, so an extra, missing or reordered reading fails the case.
  for (const auto& [character, readings] : cases) EXPECT_EQ(Readings(character), readings);
  // Only the first reading is pinned here; any further readings may vary.
  const TReadings hai = Readings("\x82\x53");         // 係
  ASSERT_FALSE(hai.empty());
  EXPECT_EQ(hai.front(), "hai6");
}

TEST_F(DictionaryTest, EveryCharacterOfTheWelcomeLineIsKnown) {
  // 係呢度输入而家啱啱写咗呢个东东佢嘅功能比较简单请指教多谢晒, in GBK.
  const std::string text =
      "\x82\x53\xc4\xd8\xb6\xc8\xca\xe4\xc8\xeb\xb6\xf8\xbc\xd2\x86\xab\x86\xab\xd0\xb4\x85\xf8\xc4\xd8\xb8\xf6"
      "\xb6\xab\xb6\xab\x81\xda\x86\xfe\xb9\xa6\xc4\xdc\xb1\xc8\xbd\xcf\xbc\xf2\xb5\xa5\xc7\xeb\xd6\xb8\xbd\xcc"
      "\xb6\xe0\xd0\xbb\xc9\xb9";
  // Steps two bytes at a time because each character of the text is a two-byte GBK code, and a
  // trailing odd byte is dropped. The message gives the character index: i = 6 reports character
  // 3.
  for (size_t i = 0; i + 1 < text.size(); i += 2)
    EXPECT_FALSE(Readings(text.substr(i, 2)).empty()) << "character " << i / 2;
}

TEST_F(DictionaryTest, CoversTheGbkRepertoire) {
  EXPECT_GT(std::stoi(Column("SELECT count(DISTINCT Charactor) AS n FROM cantonesePhonetic", "n").front()), 20000);
  EXPECT_GT(std::stoi(Column("SELECT count(*) AS n FROM cantonesePhonetic", "n").front()), 30000);
  // Every key must be exactly two bytes, the length Readings passes for one character.
  EXPECT_EQ(Column("SELECT count(*) AS n FROM cantonesePhonetic WHERE length(Charactor) <> 2", "n").front(), "0");
}

static bool IsWaveFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char header[12] = {};
  in.read(header, sizeof header);
  // Checks for "RIFF" at bytes 0–3 and "WAVE" at bytes 8–11. The stream tests false when the file
  // is missing or shorter than 12 bytes, so both cases count as not a WAV file.
  return in && std::string(header, 4) == "RIFF" && std::string(header + 8, 4) == "WAVE";
}

TEST_F(DictionaryTest, EveryReadingHasItsSoundFile) {
  const auto readings = Column("SELECT DISTINCT cantonesePhonetic FROM cantonesePhonetic", "cantonesePhonetic");
  // Guards against a nearly empty table letting the loop pass without checking anything.
  ASSERT_GT(readings.size(), 1000u);
  int missing = 0;
  for (const std::string& reading : readings) {
    const auto file = ProgramFolder / "sound" / (reading + ".wav");
    // Every bad file is counted, but only the first five get their own message; the check below
    // still reports the total.
    if (!IsWaveFile(file) && ++missing <= 5) ADD_FAILURE() << file << " is missing or not a WAV file";
  }
  EXPECT_EQ(missing, 0);
}
