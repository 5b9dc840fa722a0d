// The skin source: every kind round-trips, the envelopes look as other
// readers expect, lookups, hue steps, and damaged files that change nothing.
#include "SampleSkin.h"

#include "skin/objects/BitmapObjects.h"
#include "skin/source/SkinFilterRegistry.h"
#include "skin/source/SkinReadError.h"

#include "draw/LuBitmap.h"
#include "platform/framework/ProgramFolder.h"
#include "platform/framework/Stream.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Each test gets a fresh fixture with its own folder named after the test, and Sample starts
// filled by FillSampleSkin, so a test may change Sample freely.
class SkinSourceTest : public ::testing::Test {
protected:
  SkinSourceTest() : Folder(TestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    FillSampleSkin(Sample);
  }

  // Writes Sample under `name` in the test folder and returns the path; the tests below rely on
  // the extension picking the kind.
  std::string Saved(const std::string& name) {
    const std::string path = (Folder / name).string();
    Sample.SaveToFile(path);
    return path;
  }

  // Copies bitmap `index` into rows[y][x], so two pictures compare with one EXPECT_EQ and a
  // failure prints every colour. The index must exist, since GetBitmap's result is dereferenced.
  std::vector<std::vector<TKColor>> Pixels(const TLuSkinSource& source, int index) {
    const TLuBitmap& bitmap = *source.Bitmaps().GetBitmap(index);
    std::vector<std::vector<TKColor>> rows(size_t(bitmap.Height()));
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x) rows[size_t(y)].push_back(bitmap.GetPixel(x, y));
    return rows;
  }

  std::filesystem::path Folder;
  TLuSkinSource Sample{nullptr};
};

// What the 3x3 "frame" picture reads back as. The standard kinds key
// magenta and what lies near it to ckTransparent. The 16-bit kind keeps 5
// bits per colour and keys only what came back near ckTransparent itself
// (skins in memory were keyed when first read).
const std::vector<std::vector<TKColor>> FrameRead = {{SampleRed, ckTransparent, SampleRed},
                                                    {ckTransparent, ckTransparent, SampleMixed},
                                                    {SampleRed, SampleRed, SampleRed}};
const std::vector<std::vector<TKColor>> FrameRead16 = {{0xFF103152, 0xFFFF00FF, 0xFF103152},
                                                      {0xFFFF00F7, ckTransparent, 0xFF1084FF},
                                                      {0xFF103152, 0xFF103152, 0xFF103152}};

}  // namespace

// Saves Sample in each of the four kinds and reads each into a fresh source; header text, bitmap
// names and order, pixels and objects must all match.
TEST_F(SkinSourceTest, EveryKindReadsBackTheSameSkin) {
  for (const char* name : {"skin.uskn", "skin.kskn", "skin.xskn", "skin.mskn"}) {
    SCOPED_TRACE(name);
    TLuSkinSource read(nullptr);
    ASSERT_TRUE(read.LoadFromFile(Saved(name)));
    EXPECT_EQ(read.SkinName(), "Sample");
    EXPECT_EQ(read.SkinVersion(), "1.2");
    EXPECT_EQ(read.Author(), "Skin Author");
    EXPECT_EQ(read.AuthorEMail(), "author@example.org");
    EXPECT_EQ(read.AuthorURL(), "https://example.org/skins");
    ASSERT_EQ(read.Bitmaps().Count(), 2);
    EXPECT_EQ(read.Bitmaps().GetBitmap(0)->Name(), "frame");
    EXPECT_EQ(read.Bitmaps().GetBitmap(1)->Name(), "Button");
    // Only the 16-bit kind changes the colours of frame, so it gets its own expected picture;
    // Button compares with Sample's own pixels in every kind.
    const bool sixteenBits = std::string(name).ends_with("mskn");
    EXPECT_EQ(Pixels(read, 0), sixteenBits ? FrameRead16 : FrameRead);
    EXPECT_EQ(Pixels(read, 1), Pixels(Sample, 1));
    ASSERT_EQ(read.GetCount(), 2);
    // Loading unmasks the client object; the rest is as written.
    Sample.GetObject(0)->FindObjectByKind(skClient)->SetMasked(false);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(ObjectRecord(*read.GetObject(i)), ObjectRecord(*Sample.GetObject(i)));
    EXPECT_EQ(read.GetObject(0)->Objects(1)->Name(), "Title");
    // Loaded objects point at the reader's own bitmap collection, not Sample's.
    EXPECT_EQ(read.GetObject(0)->Bitmaps(), &read.Bitmaps());
  }
}

// Every compressed kind begins with the four bytes VXLZ and then the zlib stream, whose second
// byte shows the level: 0x01 for kskn and for an unknown extension, 0xDA for xskn and mskn. So an
// unknown extension is saved the kskn way.
TEST_F(SkinSourceTest, CompressedKindsStartWithTheTagAndTheirZlibHeader) {
  struct TCase {
    const char* Name;
    uint8_t Level;
  };
  for (const TCase& c : {TCase{"a.kskn", 0x01}, TCase{"a.xskn", 0xDA}, TCase{"a.mskn", 0xDA}, TCase{"a.abc", 0x01}}) {
    SCOPED_TRACE(c.Name);
    const std::vector<uint8_t> bytes = FileBytes(Saved(c.Name));
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "VXLZ");
    EXPECT_EQ(bytes[4], 0x78);
    EXPECT_EQ(bytes[5], c.Level);
  }
  const std::vector<uint8_t> plain = FileBytes(Saved("a.uskn"));
  // The uncompressed kind starts straight with the skin name behind its 4-byte length, so bytes 4
  // to 9 spell Sample.
  EXPECT_EQ(std::string(plain.begin() + 4, plain.begin() + 10), "Sample");
}

// A kskn file whose tag is overwritten and whose extension is upper case still loads.
TEST_F(SkinSourceTest, FileNamesAreMatchedIgnoringCaseAndTheTagIsNotChecked) {
  std::vector<uint8_t> bytes = FileBytes(Saved("a.kskn"));
  std::memcpy(bytes.data(), "ABCD", 4);
  WriteFileBytes(Folder / "Other.KSKN", bytes);
  TLuSkinSource read(nullptr);
  ASSERT_TRUE(read.LoadFromFile((Folder / "Other.KSKN").string()));
  EXPECT_EQ(read.GetCount(), 2);

  std::filesystem::copy_file(Saved("a.uskn"), Folder / "skin.zip");
  TLuSkinSource untouched(nullptr);
  // A uskn file renamed to .zip is refused by its name. Every failure here returns false without
  // throwing, and the source keeps its defaults: the name Vestrel Skin and no objects.
  EXPECT_FALSE(untouched.LoadFromFile((Folder / "skin.zip").string()));
  EXPECT_FALSE(untouched.LoadFromFile((Folder / "missing.kskn").string()));
  // A name with a drive prefix counts as not found.
  EXPECT_FALSE(untouched.LoadFromFile("C:missing.kskn"));
  EXPECT_FALSE(untouched.LoadFromFile(""));
  EXPECT_EQ(untouched.SkinName(), "Vestrel Skin");
  EXPECT_EQ(untouched.GetCount(), 0);
}

// Runs in another current folder with another program folder, restoring both.
class SkinSourceInProgramFolderTest : public SkinSourceTest {
protected:
  // Makes program and elsewhere under the test folder, points the program folder at the first and
  // makes the second current.
  SkinSourceInProgramFolderTest() : FormerFolder(std::filesystem::current_path()) {
    std::filesystem::create_directories(Folder / "program");
    std::filesystem::create_directories(Folder / "elsewhere");
    SetProgramFolder((Folder / "program").string());
    std::filesystem::current_path(Folder / "elsewhere");
  }
  // Restores the current folder first, then clears the program folder, so the next test starts
  // from the usual lookup.
  ~SkinSourceInProgramFolderTest() override {
    std::filesystem::current_path(FormerFolder);
    SetProgramFolder("");
  }

  // Loads a bare name and returns the skin name it read, or "(none)" when LoadFromFile fails.
  std::string LoadedName(const std::string& name) {
    TLuSkinSource read(nullptr);
    return read.LoadFromFile(name) ? read.SkinName() : "(none)";
  }

  std::filesystem::path FormerFolder;
};

TEST_F(SkinSourceInProgramFolderTest, NamesAreLookedForInTheCurrentFolderThenTheSetProgramFolder) {
  Sample.SetSkinName("Program");
  Sample.SaveToFile((Folder / "program" / "only.uskn").string());
  Sample.SaveToFile((Folder / "program" / "both.uskn").string());
  Sample.SetSkinName("Current");
  Sample.SaveToFile((Folder / "elsewhere" / "both.uskn").string());

  // only.uskn exists only in the program folder; both.uskn is in both, and the copy in the current
  // folder wins.
  EXPECT_EQ(LoadedName("only.uskn"), "Program");
  EXPECT_EQ(LoadedName("both.uskn"), "Current");
  EXPECT_EQ(LoadedName("missing.uskn"), "(none)");
  EXPECT_EQ(LoadedName("C:only.uskn"), "(none)");
  SetProgramFolder("");
  EXPECT_EQ(LoadedName("only.uskn"), "(none)");  // back to the executable's folder
}

// SaveToStream writes the same VXLZ envelope as kskn (second zlib byte 0x01), and LoadFromStream
// reads it back keyed, like the standard kinds.
TEST_F(SkinSourceTest, StreamsUseTheDefaultKind) {
  TMemoryStream stream;
  Sample.SaveToStream(stream);
  ASSERT_GE(stream.Size(), 6);
  EXPECT_EQ(stream.Memory()[5], 0x01);
  stream.SetPosition(0);
  TLuSkinSource read(nullptr);
  read.LoadFromStream(stream);
  EXPECT_EQ(read.GetCount(), 2);
  EXPECT_EQ(Pixels(read, 0), FrameRead);
}

// Top-level lookups match names in any letter case, and GetForm prefers an object named Form to
// one of kind skForm.
TEST_F(SkinSourceTest, LookupsIgnoreLetterCaseAndStopWhileChanging) {
  EXPECT_EQ(Sample.GetObjectByName("button"), Sample.GetObject(1));
  EXPECT_EQ(Sample.GetObjectByName("Client"), nullptr);  // top level only
  EXPECT_EQ(Sample.GetObjectByKind(skForm), Sample.GetObject(0));
  EXPECT_EQ(Sample.GetForm(), Sample.GetObject(0));
  Sample.GetObject(0)->SetName("Window");
  EXPECT_EQ(Sample.GetForm(), Sample.GetObject(0));  // found by its kind now
  // With object 1 named FORM, GetForm picks it by name over object 0, which still has kind skForm.
  Sample.GetObject(1)->SetName("FORM");
  EXPECT_EQ(Sample.GetForm(), Sample.ObjectAt(1));

  // While changing, GetCount still reports 2, but every lookup by index, name or kind gives
  // nullptr. After SetChanging(false), index 2 is simply out of range.
  Sample.SetChanging(true);
  EXPECT_EQ(Sample.GetCount(), 2);
  for (int i = -1; i <= 2; ++i) EXPECT_EQ(Sample.GetObject(i), nullptr);
  EXPECT_EQ(Sample.GetObjectByName("Button"), nullptr);
  EXPECT_EQ(Sample.GetObjectByKind(skForm), nullptr);
  Sample.SetChanging(false);
  EXPECT_EQ(Sample.GetObject(2), nullptr);
}

// Builds an independent copy of frame to shift the way the source should: 30, then 20 more, 50 in
// all.
TEST_F(SkinSourceTest, HueStepsShiftByTheDifferenceOnce) {
  auto expected = std::make_unique<TLuBitmap>();
  expected->SetSize(3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) expected->SetPixel(x, y, Sample.Bitmaps().GetBitmap(0)->GetPixel(x, y));
  const TColor buttonColor = Sample.GetObject(1)->Color();

  Sample.SetDeltaHue(30);
  expected->ChangeBitmapHue(30);
  EXPECT_NE(Sample.GetObject(1)->Color(), buttonColor);
  // Going from 30 to 50 shifts the pictures by the difference, 20, and setting 50 again shifts
  // nothing, so the copy gets a single ChangeBitmapHue(20) for the two calls.
  Sample.SetDeltaHue(50);
  expected->ChangeBitmapHue(20);
  Sample.SetDeltaHue(50);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(Sample.Bitmaps().GetBitmap(0)->GetPixel(x, y), expected->GetPixel(x, y));
  EXPECT_EQ(Sample.DeltaHue(), 50);
  EXPECT_EQ(Sample.AppliedHue(), 50);

  // A loaded skin carries its stored colours: nothing is shifted yet.
  TLuSkinSource read(nullptr);
  // Loading resets both hues to 0 even though 50 was set before the load.
  read.SetDeltaHue(50);
  ASSERT_TRUE(read.LoadFromFile(Saved("hue.uskn")));
  EXPECT_EQ(read.DeltaHue(), 0);
  EXPECT_EQ(read.AppliedHue(), 0);
}

TEST_F(SkinSourceTest, ReplacingABitmapKeepsItsPlaceAndNameAndObjectsFollowIt) {
  // Adds a bitmap object linked to frame by name; AfterLoad resolves the link against Sample's
  // bitmaps, so its Image is bitmap 0 before the swap.
  auto picture = std::make_unique<TLuBitmapObject>(nullptr);
  TLuBitmapLink link(nullptr, "frame", {0, 0, 3, 3});
  picture->SetBitmap(&link);
  picture->SetBitmaps(&Sample.Bitmaps());
  picture->AfterLoad();
  TLuBitmapObject* object = picture.get();
  Sample.Add(std::move(picture));
  TLuBitmap* old = Sample.Bitmaps().GetBitmap(0);
  ASSERT_EQ(object->Bitmap()->Image(), old);
  auto replacement = std::make_unique<TLuBitmap>();
  replacement->SetSize(5, 5);
  TLuBitmap* added = replacement.get();
  // ReplaceBitmap takes ownership of the new picture and puts it at the old one's index under the
  // old name. It also repoints objects linked to the old picture, and the count stays 2.
  Sample.ReplaceBitmap(old, std::move(replacement));
  EXPECT_EQ(Sample.Bitmaps().GetBitmap(0), added);
  EXPECT_EQ(added->Name(), "frame");
  EXPECT_EQ(Sample.Bitmaps().Count(), 2);
  EXPECT_EQ(object->Bitmap()->Image(), added);

  TLuBitmap stranger;
  // A bitmap that is not in the collection is ignored: bitmap 0 stays the replacement.
  Sample.ReplaceBitmap(&stranger, std::make_unique<TLuBitmap>());
  EXPECT_EQ(Sample.Bitmaps().GetBitmap(0), added);
}

// Each damaged file is loaded over a filled skin. The error must name the file and the stage where
// reading failed, and the skin must keep its two objects, two bitmaps and name.
TEST_F(SkinSourceTest, AFailedReadNamesTheFileAndKeepsTheSkinThatWasThere) {
  const std::vector<uint8_t> plain = FileBytes(Saved("whole.uskn"));
  const std::vector<uint8_t> packed = FileBytes(Saved("whole.mskn"));
  struct TCase {
    std::string Name;
    std::vector<uint8_t> Bytes;
    std::string Says;
  };
  auto cut = [](const std::vector<uint8_t>& bytes, size_t size) {
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(size));
  };
  // The plain header is five strings, each a 4-byte length followed by its bytes: Sample (6), 1.2
  // (3), Skin Author (11), the e-mail (18) and the URL (25). Cutting there and appending FF FF FF
  // 7F gives a bitmap count of 0x7FFFFFFF on a little-endian reading, far beyond the file.
  std::vector<uint8_t> hugeCount = cut(plain, 4 + 6 + 4 + 3 + 4 + 11 + 4 + 18 + 4 + 25);
  for (uint8_t b : {0xFF, 0xFF, 0xFF, 0x7F}) hugeCount.push_back(b);
  std::vector<uint8_t> damaged = packed;
  // Flips bits in the middle of the zlib data. The empty Says below matches any message, so for
  // this case only the file name is checked.
  damaged[damaged.size() / 2] ^= 0x55;
  // Seven bytes end inside the skin name: its 4-byte length and three of its six letters.
  const TCase cases[] = {
      {"header.uskn", cut(plain, 7), "skin name"},
      {"count.uskn", hugeCount, "bitmap count"},
      {"pixels.uskn", cut(plain, 112), "bitmap 0: pixels"},
      {"objects.uskn", cut(plain, plain.size() - 5), "object 1"},
      {"empty.kskn", {}, "tag"},
      {"cut.mskn", cut(packed, packed.size() - 1), "cut short"},
      {"damaged.mskn", damaged, ""},
  };
  TLuSkinSource target(nullptr);
  FillSampleSkin(target);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFileBytes(Folder / c.Name, c.Bytes);
    try {
      target.LoadFromFile((Folder / c.Name).string());
      ADD_FAILURE() << "no error";
    } catch (const ESkinReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Name), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos) << e.what();
    }
    EXPECT_EQ(target.GetCount(), 2);
    EXPECT_EQ(target.Bitmaps().Count(), 2);
    EXPECT_EQ(target.SkinName(), "Sample");
  }
}

// The reader must skip a record whose class it does not know, text and all, and go on with the
// next record. Last having kind skClient also shows that loading clears the mask.
TEST_F(SkinSourceTest, ObjectsOfUnknownClassesAreSkippedWhole) {
  // A uskn body by hand: the header, no bitmaps, then three object records.
  TMemoryStream body;
  // Writes the value in the machine's byte order.
  auto put32 = [&](uint32_t v) { body.WriteBuffer(&v, 4); };
  auto putString = [&](const std::string& s) {
    put32(uint32_t(s.size()));
    body.WriteBuffer(s.data(), int64_t(s.size()));
  };
  // Skin name, version, author, e-mail and URL, each with its length in front.
  for (const char* text : {"Hand", "1", "", "", ""}) putString(text);
  put32(0);
  put32(3);
  putString("TLuSkinObject");
  putString("object First: TLuSkinObject\r\nend\r\n");
  putString("TLuFutureObject");
  putString("object Odd: TLuFutureObject\r\n  Sparkle = 7\r\nend\r\n");
  putString("TLuSkinObject");
  putString("object Last: TLuSkinObject\r\n  Kind = skClient\r\nend\r\n");
  body.SaveToFile(Folder / "hand.uskn");

  TLuSkinSource read(nullptr);
  ASSERT_TRUE(read.LoadFromFile((Folder / "hand.uskn").string()));
  ASSERT_EQ(read.GetCount(), 2);
  EXPECT_EQ(read.GetObject(0)->Name(), "First");
  EXPECT_EQ(read.GetObject(1)->Name(), "Last");
  EXPECT_FALSE(read.GetObject(1)->Masked());
}

// A directory already stands at the target path, so saving must fail with EStreamError. Afterwards
// the test folder holds only that directory, with no temporary or partial file beside it.
TEST_F(SkinSourceTest, AFailedSaveLeavesNoFileBehind) {
  std::filesystem::create_directories(Folder / "taken.kskn" / "inside");
  EXPECT_THROW(Sample.SaveToFile((Folder / "taken.kskn").string()), EStreamError);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder), {}), 1);
  EXPECT_TRUE(std::filesystem::is_directory(Folder / "taken.kskn" / "inside"));
}
