/*
 * Tests TLuBitmapLink, a named rectangle over a TLuBitmap sheet, and TLuBitmapList, which finds
 * sheets by name. CheckingMasked scans the link's rectangle for see-through pixels. It sets
 * Masked, MaskedBorder or MaskedAngles according to whether such a pixel lies in the centre, in an
 * edge band or in a corner, with the bands given by the margins. Resolve looks the link's name up
 * in a list, takes the found bitmap and that bitmap's spelling of the name, and then classifies.
 * Assign copies image, name, rectangle and flags from another link.
 */
#include "draw/LuBitmapLink.h"

#include "BitmapFixtures.h"

#include "platform/framework/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Bundles the three classification flags, so that one EXPECT_EQ compares them all and a failure
// prints each one by name.
struct TFlags {
  bool Masked, MaskedBorder, MaskedAngles;
  friend bool operator==(const TFlags&, const TFlags&) = default;
  friend std::ostream& operator<<(std::ostream& out, const TFlags& f) {
    return out << "Masked " << f.Masked << ", MaskedBorder " << f.MaskedBorder << ", MaskedAngles " << f.MaskedAngles;
  }
};

TFlags FlagsOf(const TLuBitmapLink& link) { return {link.Masked(), link.MaskedBorder(), link.MaskedAngles()}; }

// Fills the sheet with ckWhite, so every pixel is opaque until a test marks one as see-through.
std::unique_ptr<TLuBitmap> Opaque(int width, int height, const std::string& name = "") {
  auto bitmap = std::make_unique<TLuBitmap>();
  bitmap->SetSize(width, height);
  bitmap->Clear(ckWhite);
  bitmap->SetName(name);
  return bitmap;
}

}  // namespace

// A 20x20 link at `origin` in a 40x30 sheet, with one see-through pixel at
// `pixel` (link-relative), classified with `margins` (left, top, right, bottom).
TEST(LuBitmapLinkTest, CheckingMaskedClassifiesSeeThroughPixelsByArea) {
  // Each case puts one pixel of Value at Pixel, relative to the link, into an otherwise opaque
  // sheet. With margins of 4 on a 20-wide link, columns 0 to 3 and 16 to 19 are bands, and so are
  // the matching rows. (4,0) lies only in the top band, so it is an edge. (0,0) lies in both the
  // left and top bands, so it is a corner. With margins of 12, (10,2) lies in the left, right and
  // top bands at once, so it is a corner.
  struct TCase {
    const char* What;
    TRect Margins;
    TPoint Pixel;
    TKColor Value;
    TFlags Expected;
  } cases[] = {
      {"no margins: anywhere sets Masked", {0, 0, 0, 0}, {19, 0}, ckTransparent, {true, false, false}},
      {"top-left corner", {4, 4, 4, 4}, {0, 0}, ckTransparent, {false, false, true}},
      {"bottom-right corner", {4, 4, 4, 4}, {19, 19}, ckTransparent, {false, false, true}},
      {"top edge", {4, 4, 4, 4}, {4, 0}, ckTransparent, {false, true, false}},
      {"right edge", {4, 4, 4, 4}, {16, 10}, ckTransparent, {false, true, false}},
      {"centre", {4, 4, 4, 4}, {15, 15}, ckTransparent, {true, false, false}},
      {"one margin is enough: bottom rows are edge", {0, 0, 0, 5}, {10, 16}, ckTransparent, {false, true, false}},
      {"one margin: above it is centre", {0, 0, 0, 5}, {10, 14}, ckTransparent, {true, false, false}},
      {"translucent counts", {4, 4, 4, 4}, {10, 10}, 0xFE000000, {true, false, false}},
      {"the none value does not count", {4, 4, 4, 4}, {10, 10}, ckNone, {false, false, false}},
      {"margins wider than the link: overlapping corners", {12, 12, 12, 12}, {10, 2}, ckTransparent, {false, false, true}},
  };
  // Every case runs with the link at the sheet's origin and again at (13,7). This checks that the
  // bands are measured from the link and not from the sheet.
  for (const TPoint origin : {TPoint{0, 0}, TPoint{13, 7}}) {
    for (const TCase& c : cases) {
      auto sheet = Opaque(40, 30);
      sheet->SetPixel(origin.X + c.Pixel.X, origin.Y + c.Pixel.Y, c.Value);
      TLuBitmapLink link(sheet.get(), "", TRect::FromSize(origin.X, origin.Y, 20, 20));
      link.CheckingMasked(c.Margins);
      EXPECT_EQ(FlagsOf(link), c.Expected) << c.What << " with the link at " << origin.X << "," << origin.Y;
    }
  }
}

// The link {5,5,9,9} stops before column and row 9, so the see-through pixel at (9,9) is outside
// and nothing is flagged. Widened to {8,8,30,30}, the pixel sits at link-relative (1,1). With
// margins of 2 that is in the left and top bands, a corner. With no margins it is centre, so
// Masked. Reads past the sheet give ckNone and do not count.
TEST(LuBitmapLinkTest, OpaqueAndOutsidePixelsAreNotSeeThrough) {
  auto sheet = Opaque(10, 10);
  sheet->SetPixel(9, 9, ckTransparent);
  TLuBitmapLink link(sheet.get(), "", {5, 5, 9, 9});  // stops just before the key pixel
  link.CheckingMasked();
  EXPECT_EQ(FlagsOf(link), (TFlags{false, false, false}));
  link.SetLeft(8);
  link.SetTop(8);
  link.SetRight(30);  // reaches outside: outside reads are ckNone
  link.SetBottom(30);
  link.CheckingMasked({2, 2, 2, 2});
  EXPECT_EQ(FlagsOf(link), (TFlags{false, false, true}));
  link.CheckingMasked();
  EXPECT_EQ(FlagsOf(link), (TFlags{true, false, false}));
}

// Assigned is false for a null image or a zero-width rectangle, even when a name is set.
TEST(LuBitmapLinkTest, AssignedNeedsAnImageAndArea) {
  auto sheet = Opaque(4, 4);
  EXPECT_FALSE(TLuBitmapLink(nullptr, "a", {0, 0, 2, 2}).Assigned());
  EXPECT_FALSE(TLuBitmapLink(sheet.get(), "a", {0, 0, 0, 2}).Assigned());
  EXPECT_TRUE(TLuBitmapLink(sheet.get(), "a", {0, 0, 2, 2}).Assigned());
}

// With margins of 1, the bands are only column and row 0 and 3, so the pixel at (1,1) is centre
// and the source is Masked. The copy must show the same flags.
TEST(LuBitmapLinkTest, AssignCopiesEverythingFromLinksOnly) {
  auto sheet = Opaque(4, 4);
  sheet->SetPixel(1, 1, ckTransparent);
  TLuBitmapLink source(sheet.get(), "Sheet", {0, 0, 4, 4});
  source.CheckingMasked({1, 1, 1, 1});
  TLuBitmapLink copy;
  copy.Assign(&source);
  EXPECT_EQ(copy.Image(), sheet.get());
  EXPECT_EQ(copy.Name(), "Sheet");
  EXPECT_EQ(copy.Rect(), source.Rect());
  EXPECT_EQ(FlagsOf(copy), FlagsOf(source));
  EXPECT_EQ(FlagsOf(copy), (TFlags{true, false, false}));

  // Assigning from a plain TPersistent throws EConvertError, and the message names both classes.
  TPersistent other;
  try {
    copy.Assign(&other);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a TPersistent to a TLuBitmapLink");
  }
}

// Reads the run-time class info: the class name, then the five published properties in this order.
// Finding "name" for the Name property shows that lookup ignores case. Setting only Right leaves
// the other sides at zero.
TEST(LuBitmapLinkTest, NameAndRectangleArePublished) {
  TLuBitmapLink link;
  const TClassInfo& info = link.ClassType();
  EXPECT_EQ(info.ClassName(), "TLuBitmapLink");
  std::vector<std::string> names;
  for (const TPropInfo* property : info.Properties()) names.emplace_back(property->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Name", "Left", "Top", "Right", "Bottom"}));
  info.FindProperty("name")->SetValue(link, std::string("Form"));
  info.FindProperty("Right")->SetValue(link, int64_t(20));
  EXPECT_EQ(link.Name(), "Form");
  EXPECT_EQ(link.Rect(), (TRect{0, 0, 20, 0}));
}

// "Form" and "FORM" both match "form". The one added later wins, and the link takes its spelling.
// GetBitmap returns null outside the range 0 to Count-1, and after Clear no name is found.
TEST(LuBitmapLinkTest, ListFindsNamesIgnoringCaseLastOneWinning) {
  TLuBitmapList list;
  TLuBitmap* first = list.Add(Opaque(2, 2, "Form"));
  TLuBitmap* second = list.Add(Opaque(2, 2, "FORM"));
  list.Add(Opaque(2, 2, "Button"));
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetBitmap(0), first);
  EXPECT_EQ(list.GetBitmap(3), nullptr);
  EXPECT_EQ(list.GetBitmap(-1), nullptr);

  const auto link = list.GetBitmapLink("form", {0, 0, 1, 1});
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->Image(), second);
  EXPECT_EQ(link->Name(), "FORM");  // the bitmap's own spelling
  EXPECT_EQ(list.GetBitmapLink("Missing", {0, 0, 1, 1}), nullptr);

  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.GetBitmapLink("Form", {0, 0, 1, 1}), nullptr);
}

TEST(LuBitmapLinkTest, ResolveTakesTheFoundBitmapAndClassifies) {
  TLuBitmapList list;
  TLuBitmap* form = list.Add(Opaque(20, 20, "Form"));
  form->SetPixel(0, 0, ckTransparent);

  // The link starts with only a name, as written in the file. Resolve finds "Form" ignoring case
  // and adopts that spelling. The see-through pixel at (0,0) counts as centre with no margins and
  // as a corner with margins of 4.
  TLuBitmapLink plain(nullptr, "FORM", {0, 0, 20, 20});  // as read from a skin file
  plain.Resolve(&list);
  EXPECT_TRUE(plain.Assigned());
  EXPECT_EQ(plain.Name(), "Form");
  EXPECT_EQ(FlagsOf(plain), (TFlags{true, false, false}));

  TLuBitmapLink withMargins(nullptr, "form", {0, 0, 20, 20});
  withMargins.Resolve(&list, {4, 4, 4, 4});
  EXPECT_EQ(FlagsOf(withMargins), (TFlags{false, false, true}));

  // An unknown name, or a null list, leaves the link unassigned with its name as written.
  TLuBitmapLink unknown(nullptr, "Nothing", {0, 0, 20, 20});
  unknown.Resolve(&list);
  unknown.Resolve(nullptr);
  EXPECT_FALSE(unknown.Assigned());
  EXPECT_EQ(unknown.Name(), "Nothing");
}
