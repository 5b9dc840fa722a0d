// The filter registry: lookups by file name and the file-dialog text.
#include "skin/source/SkinFilterRegistry.h"

#include <gtest/gtest.h>

// Only a final extension of .mskn, .kskn, .uskn or .xskn picks a filter, in any letter case. A
// bare "kskn", a later ".bak", or the extension on a folder name picks none.
TEST(SkinFilterRegistryTest, FileNamesFindTheirFilterIgnoringLetterCase) {
  struct TCase {
    const char* FileName;
    const TLuSkinFilterClass* Expected;
  };
  const TCase cases[] = {
      {"elegant99.mskn", &TLuSkinFilterMaxCompression::Class()},
      {"Skin.KSKN", &TLuSkinFilterCompressed::Class()},
      {"skins/plain.Uskn", &TLuSkinFilterUncompressed::Class()},
      {"a.b.xskn", &TLuSkinFilterUltraCompressed::Class()},
      {"skin.zip", nullptr},
      {"kskn", nullptr},
      {"skin.kskn.bak", nullptr},
      {"folder.kskn/skin", nullptr},
  };
  // A nullptr result means no filter claims that file name.
  for (const TCase& c : cases) EXPECT_EQ(GetSkinFilterByFileName(c.FileName), c.Expected) << c.FileName;
}

TEST(SkinFilterRegistryTest, TheDialogFilterListsEveryKindInOrder) {
  // The "All" entry joins every pattern first; each kind then follows in the order uskn, kskn,
  // xskn, mskn.
  EXPECT_EQ(GetDialogFilter(),
            "All (*.uskn;*.kskn;*.xskn;*.mskn)|*.uskn;*.kskn;*.xskn;*.mskn|Uncompressed Skin (*.uskn)|*.uskn|"
            "Compressed Skin (*.kskn)|*.kskn|Ultra Compressed Skin (*.xskn)|*.xskn|Maximum Compressed (*.mskn)|*.mskn");
}

TEST(SkinFilterRegistryTest, TheDefaultFilterIsTheCompressedOne) {
  // The addresses are compared, so the default must be the very class object of the compressed
  // filter.
  EXPECT_EQ(&DefaultFilter(), &TLuSkinFilterCompressed::Class());
}
