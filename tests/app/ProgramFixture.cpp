/*
 * Builds a throwaway folder tree for each test: a program folder with the copied row pictures, a
 * SQLite dictionary and silent WAV sounds, next to an empty current folder. The constructor
 * creates the tree and copies the pictures. The Write methods then add files below Folder(), and
 * the destructor removes the whole root. WriteStandardProgram chains WriteDictionary, WriteSound
 * and AddDrumCursor into the setup most tests share. Dictionary rows go in through one prepared
 * statement in the order given, so a reader that keeps row order sees them that way.
 */
#include "ProgramFixture.h"

#include <sqlite3.h>

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

// The process id keeps concurrent test processes apart, and the counter keeps fixtures within one
// process apart. For example, the second fixture made in process 4711 gets the suffix 4711-1.
static std::filesystem::path NewScratchFolder() {
  // Atomic, so fixtures built on different threads still take distinct numbers.
  static std::atomic<int> counter = 0;
  const auto folder = std::filesystem::temp_directory_path() /
                      ("kelvaro-program-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  // Clears anything left from an earlier run that had the same pid and counter, so every fixture
  // starts with empty folders.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "program");
  std::filesystem::create_directories(folder / "current");
  return folder;
}

// FRoot is initialised before the body runs, so Folder() already points into the new tree when the
// pictures are copied.
TProgramFixture::TProgramFixture() : FRoot(NewScratchFolder()) {
  const std::filesystem::path data = std::filesystem::path(KELVARO_SOURCE_DIR) / "data" / "program";
  // Folder() ends with '/', so plain string concatenation gives program/play.bmp. The destination
  // folder is new, so copy_file's default refusal to overwrite is never hit.
  for (const char* picture : {"play.bmp", "mouseover.bmp"})
    std::filesystem::copy_file(data / picture, Folder() + picture);
}

TProgramFixture::~TProgramFixture() {
  // The error_code overload swallows a failed removal instead of throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(FRoot, ignored);
}

// sqlite3_step reports a finished INSERT as SQLITE_DONE, so that code counts as success as well.
// Any other code becomes a runtime_error naming the stage and SQLite's message.
static void Check(int status, sqlite3* db, const char* what) {
  if (status != SQLITE_OK && status != SQLITE_DONE)
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

void TProgramFixture::WriteDictionary(const std::vector<TFixtureReading>& readings) const {
  sqlite3* db = nullptr;
  const std::string file = Folder() + "cantoneseDictionary.db";
  Check(sqlite3_open(file.c_str(), &db), db, "open");
  // The table must not exist yet, so a second call on the same fixture fails at "create". The
  // character column is a BLOB, so the GBK bytes are stored untouched.
  Check(sqlite3_exec(db, "CREATE TABLE cantonesePhonetic (Charactor BLOB NOT NULL, cantonesePhonetic TEXT NOT NULL)",
                     nullptr, nullptr, nullptr),
        db, "create");
  sqlite3_stmt* insert = nullptr;
  Check(sqlite3_prepare_v2(db, "INSERT INTO cantonesePhonetic VALUES (?, ?)", -1, &insert, nullptr), db, "prepare");
  for (const TFixtureReading& row : readings) {
    // SQLITE_TRANSIENT makes SQLite take its own copy of the bound bytes during the call.
    sqlite3_bind_blob(insert, 1, row.Character.data(), int(row.Character.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, row.Reading.c_str(), -1, SQLITE_TRANSIENT);
    Check(sqlite3_step(insert), db, "insert");
    // Reset lets the one prepared statement run again. The next iteration's binds replace the old
    // values.
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

static void PutLE(std::string& out, uint32_t value, int bytes) {
  // Little-endian, low byte first: PutLE(out, 16000, 4) appends 80 3E 00 00.
  for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

// 8000 frames a second, 16-bit mono: 8 frames per millisecond, exactly.
static std::string SilentWave(uint32_t ms) {
  // 8 frames per millisecond, 2 bytes each: 100 ms gives 1600 data bytes.
  const uint32_t dataBytes = ms * 8 * 2;
  std::string wave = "RIFF";
  // RIFF size counts everything after this field: "WAVE" (4) + fmt chunk (8 + 16) + data header
  // (8) = 36, plus the samples. 100 ms gives 1636.
  PutLE(wave, 36 + dataBytes, 4);
  wave += "WAVEfmt ";
  // A plain PCM fmt chunk body is 16 bytes long.
  PutLE(wave, 16, 4);
  PutLE(wave, 1, 2);         // PCM
  PutLE(wave, 1, 2);         // mono
  PutLE(wave, 8000, 4);      // frames per second
  PutLE(wave, 8000 * 2, 4);  // bytes per second
  PutLE(wave, 2, 2);         // bytes per frame
  PutLE(wave, 16, 2);        // bits per sample
  wave += "data";
  PutLE(wave, dataBytes, 4);
  // A zero sample is silence in signed 16-bit PCM.
  wave.append(dataBytes, '\0');
  return wave;
}

void TProgramFixture::WriteSound(const std::string& reading, uint32_t ms) const {
  // The reading is used verbatim as the file name, which is the same path SoundFile builds.
  WriteFile("sound/" + reading + ".wav", SilentWave(ms));
}

void TProgramFixture::WriteFile(const std::string& relativePath, const std::string& bytes) const {
  const std::filesystem::path path = Folder() + relativePath;
  // Creates missing parents, so a first write to a nested path such as sound/x.wav works.
  std::filesystem::create_directories(path.parent_path());
  // Binary mode writes the bytes unchanged, with no newline translation.
  std::ofstream(path, std::ios::binary) << bytes;
}

void TProgramFixture::AddDrumCursor() const {
  // The cursor goes into the current folder, not the program folder.
  std::filesystem::copy_file(std::filesystem::path(KELVARO_SOURCE_DIR) / "data" / "program" / "drum.ani",
                             std::filesystem::path(CurrentFolder()) / "drum.ani");
}

void WriteStandardProgram(const TProgramFixture& program) {
  // One key carries three readings, in this row order. hoeng1 gets no sound below.
  program.WriteDictionary({{"\xCE\xD2", "ngo5"},
                           {"\xD0\xD0", "hang4"},
                           {"\xD0\xD0", "haang4"},
                           {"\xD0\xD0", "hong4"},
                           {"\xCF\xE3", "hoeng1"},
                           {"\xB8\xDB", "gong2"},
                           {"\xC8\xCB", "jan4"},
                           {"\x81\x5E", "wild1"}});
  // Each reading has a different length: hang4 at 120 ms is 1920 data bytes, and wild1 at 50 ms is
  // 800.
  const std::pair<const char*, uint32_t> sounds[] = {{"ngo5", 100}, {"hang4", 120}, {"haang4", 130},
                                                     {"hong4", 140}, {"gong2", 150}, {"jan4", 160},
                                                     {"wild1", 50}};
  for (const auto& [reading, ms] : sounds) program.WriteSound(reading, ms);
  program.AddDrumCursor();
}
