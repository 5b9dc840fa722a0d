// The default skin as the build packs it into the program folder: what the
// main window's parts look up in it, and that its editable folder is exactly
// what unpacking the packed file gives back.
#include "SkinTool.h"

#include "skin/objects/ActiveSkinObject.h"
#include "skin/objects/BitmapObjects.h"
#include "skin/objects/LinkSkinObject.h"
#include "skin/objects/SystemButton.h"
#include "skin/source/SkinSource.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The packed skin the build writes into the program folder, and the editable folder it is packed
// from. The round-trip test compares the two through the skin tool.
const fs::path PackedSkin = fs::path(KELVARO_PROGRAM_DIR) / "elegant99.mskn";
const fs::path SkinFolder = fs::path(KELVARO_SOURCE_DIR) / "data" / "skins" / "elegant99";

// Reads the whole file as raw bytes. A file that cannot be opened reads as an empty string, so a
// file missing from the unpacked folder shows up as a failed comparison against the original's
// bytes rather than as an exception.
std::string FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Emptied and recreated on every call, so files left by an earlier run cannot make a comparison
// pass.
fs::path OutputFolder(const std::string& name) {
  const fs::path folder = fs::path(KELVARO_TEST_OUTPUT) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

class DefaultSkinTest : public ::testing::Test {
protected:
  // Each test gets its own source, freshly loaded from the packed file, so no test sees objects
  // another test touched.
  DefaultSkinTest() : Source(nullptr) { Source.LoadFromFile(PackedSkin.string()); }

  // Throws instead of returning null, so a missing root object fails the test with its name rather
  // than dereferencing null.
  TLuSkinObject& Object(const char* name) {
    TLuSkinObject* object = Source.GetObjectByName(name);
    if (!object) throw std::runtime_error(std::string("the skin has no object ") + name);
    return *object;
  }

  TLuSkinSource Source;
};

}  // namespace

TEST_F(DefaultSkinTest, EveryPartOfTheWindowFindsItsObjects) {
  const struct {
    const char* Object;
    std::vector<const char*> Children;
  } parts[] = {
      {"ToolWindow", {"Caption", "Title", "Close", "Minimize", "RollUp", "RollDown", "Tray", "SysMenu", "Client"}},
      {"Form", {"Caption", "Title", "Client"}},
      {"Button", {"Face", "Text"}},
      {"Edit", {"Frame"}},
      {"ScrollBox", {"Frame"}},
      {"ScrollBar", {"VertFrame", "HorzFrame", "TopButton", "BottomButton", "LeftButton", "RightButton",
                     "VertSlider", "HorzSlider"}},
      {"Label", {}},
      {"PopupMenu", {"Frame", "Item", "Separator"}},
      {"MenuBar", {"Item"}},
  };
  // Equality, not just a lower bound: the skin must hold exactly these roots and no others.
  EXPECT_EQ(Source.GetCount(), int(std::size(parts)));
  for (const auto& part : parts) {
    SCOPED_TRACE(part.Object);
    TLuSkinObject& object = Object(part.Object);
    // Children are looked up by name beneath their own root, and the child's name is streamed so a
    // failure says which one is missing.
    for (const char* child : part.Children) EXPECT_NE(object.FindObjectByName(child), nullptr) << child;
  }
}

TEST_F(DefaultSkinTest, TheFrameResizesFromEveryEdgeAndCarriesEveryCaptionButton) {
  TLuSkinObject& frame = Object("ToolWindow");
  EXPECT_EQ(frame.Kind(), skForm);
  EXPECT_FALSE(frame.Masked()) << "a rectangular window";
  for (TLuKind kind : {skTop, skBottom, skLeft, skRight, skTopLeft, skTopRight, skBottomLeft, skBottomRight, skCaption,
                       skTitle, skClient})
    EXPECT_NE(frame.FindObjectByKind(kind), nullptr) << "kind " << int(kind);
  TLuSkinObject* client = frame.FindObjectByKind(skClient);
  // A product of zero would mean Left or Top is zero. The product being non-zero requires both to
  // be non-zero.
  EXPECT_NE(client->Left() * client->Top(), 0) << "the client object's own place sets the client area";

  const struct {
    const char* Name;
    TLuAction Action;
  } buttons[] = {{"Close", sbaClose}, {"Minimize", sbaMinimize}, {"RollUp", sbaRollUp},
                 {"RollDown", sbaRollDown}, {"Tray", sbaTray}, {"SysMenu", sbaSysMenu}};
  for (const auto& b : buttons) {
    // The cast yields null both for a missing object and for one that is not a system button.
    // ASSERT returns from the whole test, so the buttons after the first failure go unchecked.
    auto* button = dynamic_cast<TLuSystemButton*>(frame.FindObjectByName(b.Name));
    ASSERT_NE(button, nullptr) << b.Name;
    EXPECT_EQ(button->Kind(), skSysButton) << b.Name;
    EXPECT_EQ(button->Action(), b.Action) << b.Name;
  }
}

TEST_F(DefaultSkinTest, PicturesAreFoundAndNothingMovesTheWindowsControls) {
  const char* pictured[][2] = {{"ToolWindow", "Caption"}, {"Button", "Face"}, {"Edit", "Frame"},
                               {"ScrollBox", "Frame"}, {"ScrollBar", "VertSlider"}};
  for (const auto& [root, name] : pictured) {
    auto* object = dynamic_cast<TLuBitmapObject*>(Object(root).FindObjectByName(name));
    ASSERT_NE(object, nullptr) << root << "." << name;
    EXPECT_TRUE(object->Bitmap()->Assigned()) << root << "." << name << ": an unresolved picture draws nothing";
  }
  // Walks every object under every root with an explicit stack. Children are visited last-first,
  // which does not matter because every object gets the same check.
  for (int i = 0; i < Source.GetCount(); ++i) {
    std::vector<TLuSkinObject*> pending = {Source.GetObject(i)};
    while (!pending.empty()) {
      TLuSkinObject* object = pending.back();
      pending.pop_back();
      EXPECT_EQ(dynamic_cast<TLuLinkSkinObject*>(object), nullptr) << object->Name();
      for (int c = 0; c < object->Count(); ++c) pending.push_back(object->Objects(c));
    }
  }
  EXPECT_GE(Object("PopupMenu").FindObjectByName("Item")->Height(), 26) << "menu items keep their height";
}

// Only files present in the source folder are compared, and not recursively, so an extra file in
// the unpacked output would not be noticed. Packing the unpacked folder again must reproduce the
// original packed file byte for byte.
TEST(DefaultSkinFolderTest, UnpackingThePackedSkinGivesBackItsFolderAndPackingThatTheSameFile) {
  const fs::path unpacked = OutputFolder("elegant99-unpacked");
  std::ostringstream out, err;
  ASSERT_EQ(RunSkinTool({"unpack", PackedSkin.string(), unpacked.string()}, out, err), 0) << err.str();
  for (const fs::directory_entry& entry : fs::directory_iterator(SkinFolder)) {
    const fs::path name = entry.path().filename();
    EXPECT_EQ(FileBytes(unpacked / name), FileBytes(entry.path())) << name;
  }
  // Written beside the unpacked folder rather than inside it, so the new packed file is not itself
  // swept into what gets packed.
  const fs::path again = unpacked.parent_path() / "elegant99-again.mskn";
  ASSERT_EQ(RunSkinTool({"pack", unpacked.string(), again.string()}, out, err), 0) << err.str();
  EXPECT_EQ(FileBytes(again), FileBytes(PackedSkin));
}
