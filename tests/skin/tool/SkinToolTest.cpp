// kelvaro-skin: its command line, dump, and unpack/pack reproducing skins.
#include "../source/SampleSkin.h"

#include "SkinTool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// One run of the tool: its exit code and everything written to each stream.
struct TRun {
  int Code;
  std::string Out;
  std::string Err;
};

// Calls RunSkinTool in process with string streams, so a test sees the exit code and output
// without starting a program.
TRun RunTool(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunSkinTool(args, out, err);
  return {code, out.str(), err.str()};
}

// True when the text starts with the tool's prefix and its only newline is the last character; an
// empty text fails the prefix check.
bool IsOneErrorLine(const std::string& text) {
  return text.starts_with("kelvaro-skin: ") && text.find('\n') == text.size() - 1;
}

class SkinToolTest : public ::testing::Test {
protected:
  SkinToolTest() : Folder(TestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name())) {}

  // Saves a freshly filled sample skin under `name`, with the extension choosing the kind, and
  // returns its path.
  std::string SampleFile(const std::string& name) {
    TLuSkinSource sample(nullptr);
    FillSampleSkin(sample);
    const std::string path = (Folder / name).string();
    sample.SaveToFile(path);
    return path;
  }

  std::string Path(const std::string& name) { return (Folder / name).string(); }

  std::filesystem::path Folder;
};

}  // namespace

TEST_F(SkinToolTest, HelpExplainsEveryCommand) {
  const TRun run = RunTool({"--help"});
  EXPECT_EQ(run.Code, 0);
  for (const char* word : {"Usage: kelvaro-skin", "dump FILE", "unpack FILE DIR", "pack DIR FILE", "mskn"})
    EXPECT_NE(run.Out.find(word), std::string::npos) << word;
  EXPECT_EQ(run.Err, "");
}

// Usage mistakes (no command, an unknown command, too few or too many arguments) each give exit
// code 2 and a single error line.
TEST_F(SkinToolTest, WrongCommandLinesGetOneLineAndCode2) {
  const std::vector<std::vector<std::string>> cases = {
      {}, {"frobnicate"}, {"dump"}, {"dump", "a.kskn", "extra"}, {"unpack", "a.kskn"}, {"pack", "dir"}};
  for (const auto& args : cases) {
    const TRun run = RunTool(args);
    EXPECT_EQ(run.Code, 2) << run.Err;
    EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
  }
}

// Dump prints the five header fields, then one line per bitmap with its name, width and height,
// then each object's text, starting with object Name: Class.
TEST_F(SkinToolTest, DumpPrintsHeaderBitmapsAndObjects) {
  const TRun run = RunTool({"dump", SampleFile("sample.xskn")});
  ASSERT_EQ(run.Code, 0) << run.Err;
  EXPECT_TRUE(run.Out.starts_with("SkinName: Sample\n"
                                  "SkinVersion: 1.2\n"
                                  "Author: Skin Author\n"
                                  "AuthorEMail: author@example.org\n"
                                  "AuthorURL: https://example.org/skins\n"
                                  "bitmap frame 3 3\n"
                                  "bitmap Button 2 1\n"
                                  "object Form: TLuSkinObject\n"))
      << run.Out;
  EXPECT_NE(run.Out.find("\nobject Button: TLuSkinObject\n"), std::string::npos) << run.Out;
}

// Files that cannot be read give exit code 1: a missing file, a name the reader refuses, and a
// file with a skin extension but junk inside. For the junk file the message must name the file.
TEST_F(SkinToolTest, FilesThatCannotBeReadGetOneLineAndCode1) {
  std::ofstream(Path("junk.kskn")) << "not a skin";
  struct TCase {
    std::string File;
    std::string Says;
  };
  for (const TCase& c : {TCase{Path("missing.kskn"), "no such file"}, TCase{Path("skin.zip"), "not a skin file name"},
                         TCase{Path("junk.kskn"), "junk.kskn"}}) {
    const TRun run = RunTool({"dump", c.File});
    EXPECT_EQ(run.Code, 1);
    EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
    EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
  }
}

// Unpack writes each bitmap as NNN-name.png, and packing that folder must give a file whose dump
// matches the original's.
TEST_F(SkinToolTest, UnpackThenPackReproducesEveryKind) {
  for (const char* name : {"a.uskn", "b.kskn", "c.xskn", "d.mskn"}) {
    SCOPED_TRACE(name);
    const std::string original = SampleFile(name);
    const std::string folder = Path(std::string(name) + ".d");
    ASSERT_EQ(RunTool({"unpack", original, folder}).Code, 0);
    EXPECT_TRUE(std::filesystem::exists(Folder / (std::string(name) + ".d") / "000-frame.png"));
    EXPECT_TRUE(std::filesystem::exists(Folder / (std::string(name) + ".d") / "001-Button.png"));
    const std::string packed = Path(std::string("packed-") + name);
    const TRun run = RunTool({"pack", folder, packed});
    ASSERT_EQ(run.Code, 0) << run.Err;
    // A standard kind keys its pictures when read, so the first round may
    // differ from a file never read; from then on it is a fixed point.
    const std::string again = Path(std::string("again-") + name);
    // Unpacks the packed file over the same folder and packs it again; the bytes must equal those
    // of the first pack.
    ASSERT_EQ(RunTool({"unpack", packed, folder}).Code, 0);
    ASSERT_EQ(RunTool({"pack", folder, again}).Code, 0);
    EXPECT_EQ(FileBytes(again), FileBytes(packed));
    EXPECT_EQ(RunTool({"dump", packed}).Out, RunTool({"dump", original}).Out);
  }
}

// Each case breaks one line of the unpacked skin.txt manifest. Pack must then exit with 1, print a
// single error line saying what went wrong, and leave no out.mskn behind.
TEST_F(SkinToolTest, AFailedPackNamesTheLineAndWritesNoFile) {
  const std::string folder = Path("unpacked");
  ASSERT_EQ(RunTool({"unpack", SampleFile("sample.kskn"), folder}).Code, 0);
  std::ifstream in(Folder / "unpacked" / "skin.txt");
  const std::string manifest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct TCase {
    std::string From, To, Says;
  };
  const TCase cases[] = {
      {"object Button: TLuSkinObject", "object Button: TLuNoSuchObject", "unknown skin object class"},
      {"bitmap 001-Button.png", "bitmap 404.png", "404.png"},
      {"bitmap 000-frame.png frame\n", "bitmap 000-frame.png frame\nsomething else\n", "expected a bitmap line"},
      {"  Kind = skForm", "  Kind = ", "line"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.To);
    std::string broken = manifest;
    const size_t at = broken.find(c.From);
    ASSERT_NE(at, std::string::npos);
    // Replaces only the first occurrence, which the ASSERT above proved exists; the file is
    // written in binary mode so no line endings are translated.
    broken.replace(at, c.From.size(), c.To);
    std::ofstream(Folder / "unpacked" / "skin.txt", std::ios::binary) << broken;
    const TRun run = RunTool({"pack", folder, Path("out.mskn")});
    EXPECT_EQ(run.Code, 1);
    EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
    EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(Path("out.mskn")));
  }
}
