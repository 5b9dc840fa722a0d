// TProgramFixture: a scratch program folder for one test, shaped like the
// real one, and a scratch current folder to run in; both removed with the
// object. The row pictures come from data/program; the dictionary
// (cantoneseDictionary.db) holds the readings given, in the order given; the
// sounds are silent WAV files of the lengths given.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TFixtureReading {
  std::string Character;  // GBK bytes
  std::string Reading;
};

class TProgramFixture {
public:
  TProgramFixture();
  ~TProgramFixture();
  TProgramFixture(const TProgramFixture&) = delete;
  TProgramFixture& operator=(const TProgramFixture&) = delete;

  // The program folder, ending with '/'.
  std::string Folder() const { return FRoot.string() + "/program/"; }
  std::string CurrentFolder() const { return (FRoot / "current").string(); }

  void WriteDictionary(const std::vector<TFixtureReading>& readings) const;
  // sound/<reading>.wav, silent, exactly `ms` milliseconds long.
  void WriteSound(const std::string& reading, uint32_t ms) const;
  // Any file below the program folder.
  void WriteFile(const std::string& relativePath, const std::string& bytes) const;
  // drum.ani in the current folder.
  void AddDrumCursor() const;
  std::string SoundFile(const std::string& reading) const { return Folder() + "sound/" + reading + ".wav"; }

private:
  std::filesystem::path FRoot;
};

// The dictionary most tests use, with a sound for every reading but hoeng1.
//   我 ngo5 | 行 hang4 haang4 hong4 | 香 hoeng1 | 港 gong2 | 人 jan4 | 乛 (81 5E) wild1
void WriteStandardProgram(const TProgramFixture& program);
