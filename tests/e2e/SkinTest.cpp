// The dressed main window through kelvaro-drive: the default skin found in
// the program folder, the two ways a skin can fail, hue changes while rows
// are shown, and the hue a user steps kept for the next start.
#include "DriveTest.h"

#include "platform/image/PngFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

namespace fs = std::filesystem;

namespace {

// A pixel of the window between the two memos, left of the buttons, in either frame.
constexpr int FaceX = 100, FaceY = 175;
// A pixel of the caption's upper half, right of the title.
constexpr int CaptionX = 300, CaptionY = 8;
// The skin's window colour and active caption (the caption as its 5-bit pictures keep it),
// and the plain window's face colour.
constexpr TPixel SkinFace = 0xFFF2F4F7;
constexpr TPixel SkinCaption = 0xFF3A6B94;
constexpr TPixel PlainFace = 0xFFD4D0C8;

std::string FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Channels of a 0xAARRGGBB pixel: Red(0xFF3A6B94) is 0x3A and Blue is 0x94.
int Red(TPixel p) { return int((p >> 16) & 0xFF); }
int Blue(TPixel p) { return int(p & 0xFF); }

class SkinTest : public DriveTest {
protected:
  // The driver inherits the environment through fork and execv, so it reads and writes its
  // settings under this folder.
  SkinTest() {
    // The user's own settings stay out of the tests.
    if (const char* config = std::getenv("XDG_CONFIG_HOME")) FFormerConfig = config;
    setenv("XDG_CONFIG_HOME", ConfigFolder().c_str(), 1);
  }
  // Restores the saved value, or unsets the variable if it had none, so the next test sees the
  // environment as it was.
  ~SkinTest() override {
    if (FFormerConfig)
      setenv("XDG_CONFIG_HOME", FFormerConfig->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }

  // This must agree with XDG_CONFIG_HOME as set in the constructor; the settings then go to
  // config/kelvaro/settings.
  std::string ConfigFolder() const { return Program.CurrentFolder() + "/config"; }
  std::string SettingsFile() const { return ConfigFolder() + "/kelvaro/settings"; }
  // Copies the skin at KELVARO_SKIN_FILE into the program folder under the name the tests look
  // for.
  void InstallSkin() const { Program.WriteFile("elegant99.mskn", FileBytes(KELVARO_SKIN_FILE)); }
  std::string Screenshot(const std::string& name) const { return Program.CurrentFolder() + "/" + name + ".png"; }
  // Row(y) gives a row of pixels, indexed by x.
  static TPixel PixelAt(const std::string& png, int x, int y) { return LoadPngFile(png).Row(y)[x]; }

private:
  // Empty when the variable was unset before the test.
  std::optional<std::string> FFormerConfig;
};

}  // namespace

// The skin report lists, in order, the file, kind, hue and object count; later tests read the hue
// at index 2.
TEST_F(SkinTest, TheSkinInTheProgramFolderIsFoundFromAnotherCurrentFolderAndDressesTheWindow) {
  InstallSkin();
  const TDriveOutput output = Drive({"--dump", "skin", "--dump", "messages", "--screenshot", Screenshot("dressed")});
  EXPECT_THAT(output.Block("skin"),
              ElementsAre("file " + Program.Folder() + "elegant99.mskn", "kind mskn", "hue 0", "objects 9"));
  EXPECT_THAT(output.Block("messages"), IsEmpty());
  EXPECT_EQ(PixelAt(Screenshot("dressed"), FaceX, FaceY), SkinFace);
  EXPECT_EQ(PixelAt(Screenshot("dressed"), CaptionX, CaptionY), SkinCaption);

  // Without a program folder of its own the driver is the program: the skin
  // beside its executable is found from another current folder.
  const TDriveOutput beside = RunDriver({"--cwd", Program.CurrentFolder(), "--dump", "skin"});
  EXPECT_EQ(beside.ExitCode, 0) << beside.Errors;
  EXPECT_THAT(beside.Block("skin"), ElementsAre("file " + fs::path(KELVARO_SKIN_FILE).string(), "kind mskn", "hue 0",
                                                "objects 9"));
}

// The first case deletes the installed file, and the deletion stays in place for the second case.
// Either way no skin loads, no message appears and the face pixel has the plain colour.
TEST_F(SkinTest, WithoutASkinFileEveryElementIsPlain) {
  InstallSkin();
  const struct {
    const char* Case;
    TLines Settings;
    std::string File;
  } cases[] = {
      {"the layout's skin missing from both folders", {}, "elegant99.mskn"},
      {"an empty --skin", {"--skin", ""}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    if (c.Settings.empty()) fs::remove(Program.Folder() + "elegant99.mskn");
    TLines steps = c.Settings;
    steps.insert(steps.end(), {"--dump", "skin", "--dump", "messages", "--screenshot", Screenshot("plain")});
    const TDriveOutput output = Drive(steps);
    EXPECT_THAT(output.Block("skin"), ElementsAre("file " + c.File, "kind none", "hue 0", "objects 0"));
    EXPECT_THAT(output.Block("messages"), IsEmpty()) << "no error";
    EXPECT_EQ(PixelAt(Screenshot("plain"), FaceX, FaceY), PlainFace);
  }
}

// Each case first reinstalls a good skin in the program folder, then writes the broken bytes into
// Folder. In the third case the program folder's copy is good, so the failure can only come from
// the current folder's copy, which is read first. The driver must exit with 1 and print only the
// messages block.
TEST_F(SkinTest, AnUnreadableSkinIsReportedAndNoWindowIsShown) {
  const std::string skin = FileBytes(KELVARO_SKIN_FILE);
  const struct {
    const char* Case;
    std::string Folder;  // where the broken file goes
    std::string Bytes;
    std::string Named;  // as the message names it
  } cases[] = {
      {"random bytes", Program.Folder(), std::string(3000, '\x5A') + "\x01\xFF\x13",
       Program.Folder() + "elegant99.mskn"},
      {"a skin cut short", Program.Folder(), skin.substr(0, skin.size() / 2), Program.Folder() + "elegant99.mskn"},
      {"the current folder before the program folder", Program.CurrentFolder() + "/", "not a skin",
       ": elegant99.mskn: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    fs::remove(Program.Folder() + "elegant99.mskn");
    InstallSkin();
    std::ofstream(c.Folder + "elegant99.mskn", std::ios::binary) << c.Bytes;
    const TDriveOutput output = RunDriver({"--program-dir", Program.Folder(), "--cwd", Program.CurrentFolder(),
                                           "--dump", "skin", "--screenshot", Screenshot("never")});
    EXPECT_EQ(output.ExitCode, 1);
    ASSERT_THAT(output.Block("messages"), SizeIs(1));
    EXPECT_THAT(output.Block("messages")[0], StartsWith("Error reading LuVestrel1.SkinFile: "));
    EXPECT_THAT(output.Block("messages")[0], HasSubstr(c.Named));
    EXPECT_THAT(output.Blocks, SizeIs(1)) << "no step ran";
    EXPECT_FALSE(fs::exists(Screenshot("never")));
    // The broken copy is removed so that it cannot reach the next case.
    fs::remove(c.Folder + "elegant99.mskn");
  }
}

// Rows are dumped before and after --hue 128 and must match line for line. Turning back to hue 0
// must restore the skin's exact caption colour.
TEST_F(SkinTest, TheHueChangesWhileRowsAreShownAndTheRowsStay) {
  InstallSkin();
  TLines steps = Convert("CED2D0D0");
  steps.insert(steps.end(), {"--dump", "rows", "--hue", "128", "--dump", "skin", "--dump", "rows", "--dump", "Memo2",
                             "--screenshot", Screenshot("turned"), "--hue", "0", "--screenshot", Screenshot("back")});
  const TDriveOutput output = Drive(steps);
  EXPECT_THAT(output.Block("rows", 0), SizeIs(4));
  EXPECT_EQ(output.Block("rows", 1), output.Block("rows", 0));
  EXPECT_THAT(output.Block("skin"), ElementsAre(HasSubstr("elegant99.mskn"), "kind mskn", "hue 128", "objects 9"));
  EXPECT_THAT(output.Block("Memo2"), ElementsAre("我ngo5 行hang4 haang4 hong4 "));
  const TPixel turned = PixelAt(Screenshot("turned"), CaptionX, CaptionY);
  EXPECT_GT(Red(turned), Blue(turned)) << "the blue caption turns half way round the colour wheel";
  EXPECT_EQ(PixelAt(Screenshot("back"), CaptionX, CaptionY), SkinCaption);
}

// Two Ctrl+PageUp steps from 0 reach 32, so one step is 16. The second start reads 32 back, and
// three Ctrl+PageDown steps go 32, 16, 0, then 239. The settings file holds only the "hue=" line.
TEST_F(SkinTest, TheHueAUserStepsIsKeptForTheNextStart) {
  InstallSkin();
  const TDriveOutput first =
      Drive({"--focus", "Memo1", "--key", "Ctrl+PageUp", "--key", "Ctrl+PageUp", "--dump", "skin"});
  EXPECT_EQ(first.Block("skin")[2], "hue 32");
  EXPECT_EQ(FileBytes(SettingsFile()), "hue=32\n");
  EXPECT_FALSE(fs::exists(SettingsFile() + ".new")) << "the temporary file was renamed";

  const TDriveOutput second = Drive({"--dump", "skin", "--focus", "Memo2", "--key", "Ctrl+PageDown", "--key",
                                     "Ctrl+PageDown", "--key", "Ctrl+PageDown", "--dump", "skin"});
  EXPECT_EQ(second.Block("skin", 0)[2], "hue 32") << "the next start";
  EXPECT_EQ(second.Block("skin", 1)[2], "hue 239") << "wrapping below 0";
  EXPECT_EQ(FileBytes(SettingsFile()), "hue=239\n");
}

// Each content is rejected: not a number, an unknown key, 300 and -1. Each run starts at hue 0 and
// warns on standard error.
TEST_F(SkinTest, UnreadableSettingsAreIgnoredWithAWarning) {
  InstallSkin();
  for (const char* content : {"hue=abc\n", "colour=3\n", "hue=300\n", "hue=-1\n"}) {
    SCOPED_TRACE(content);
    fs::create_directories(ConfigFolder() + "/kelvaro");
    std::ofstream(SettingsFile(), std::ios::binary) << content;
    const TDriveOutput output = Drive({"--dump", "skin"});
    EXPECT_EQ(output.Block("skin")[2], "hue 0");
    EXPECT_THAT(output.Errors, HasSubstr("ignoring the settings in " + SettingsFile()));
  }
  fs::remove(SettingsFile());
  fs::create_directories(SettingsFile());  // a folder where the file should be
  // A folder sits where the settings file goes, so saving fails. The hue still moves from 0 to 16,
  // and only standard error reports the failure.
  const TDriveOutput output = Drive({"--dump", "skin", "--focus", "Memo1", "--key", "Ctrl+PageUp", "--dump", "skin"});
  EXPECT_EQ(output.Block("skin", 0)[2], "hue 0");
  EXPECT_EQ(output.Block("skin", 1)[2], "hue 16") << "the hue still changes";
  EXPECT_THAT(output.Errors, HasSubstr("the settings were not saved"));
}
