/*
 * Writes skin-object trees in a text form and a binary form, and reads them back through the
 * Save/Load pairs in Forms. A binary record holds the class name, a 32-bit byte count and the
 * property bytes. A text record holds the class name and the property text as two strings. In the
 * text property stream, children sit inside an "Objects" block written as hex digits, and the
 * block's first 32-bit word decides how the child records in it are laid out. Most tests feed
 * hand-built or cut bytes to the loaders. They expect either a whole object, or EReadError or
 * ESkinObjectError with nothing left attached to the owner.
 */
#include "skin/SkinStrings.h"
#include "skin/objects/BitmapObjects.h"
#include "skin/objects/SkinObjectStreaming.h"
#include "skin/objects/StateObjects.h"
#include "skin/objects/SystemButton.h"

#include "platform/framework/ClassRegistry.h"
#include "platform/framework/GlobalComponents.h"
#include "platform/framework/Published.h"
#include "platform/framework/Stream.h"

#include <gtest/gtest.h>

#include <memory>

// A component class layouts may name, but no skin object.
class TStrayComponent : public TComponent {
  DECLARE_CLASS(TStrayComponent, TComponent)
public:
  using TComponent::TComponent;
};
DEFINE_CLASS(TStrayComponent)

namespace {

using TRecordWriter = void (*)(TStream&, TLuSkinObject*);
using TRecordReader = TLuSkinObject* (*)(TStream&, TComponent*);

// Pairs a writer with its matching reader; tests loop over both pairs so the two forms are held to
// the same behaviour.
struct TForm {
  const char* Name;
  TRecordWriter Save;
  TRecordReader Load;
};
const TForm Forms[] = {{"text", SaveSkinObject, LoadSkinObject}, {"binary", SaveSkinObjectBinary, LoadSkinObjectBinary}};

// A caption-like tree with objects of several classes and non-default values.
std::unique_ptr<TLuSkinObject> SampleTree() {
  // The tree has three levels and four classes: an active root holding a system button and a text
  // object, which in turn holds a bitmap object. Many values differ from the defaults, such as a
  // negative text margin and a clNone colour, so any property the writers drop changes the round
  // trip.
  auto root = std::make_unique<TLuActiveObject>(nullptr);
  root->SetName("Caption");
  root->SetKind(skCaption);
  root->SetAlign(saMostTop);
  root->SetColor(clNone);
  root->SetActiveColor(clNavy);
  root->ActiveFont()->SetStyle({fsBold});
  root->SetBoundsRect({1, 2, 301, 27});
  root->SetTextAlign(TLuTextAlign::taBottomCenter);
  root->SetTextEffect(teShadow);
  root->SetTextMarginLeft(-3);
  root->SetMarginLeft(2);
  auto close = new TLuSystemButton(root.get());
  close->SetName("Close");
  close->SetAction(sbaClose);
  close->SetAlign(saTopRight);
  // Both bitmap states name the same source, "Buttons", but with different sub-rectangles.
  close->Bitmap()->SetName("Buttons");
  close->Bitmap()->SetRight(16);
  close->Bitmap()->SetBottom(14);
  close->BitmapHot()->SetName("Buttons");
  close->BitmapHot()->SetLeft(16);
  auto title = new TLuTextObject(root.get());
  title->SetName("Title");
  title->SetKind(skTitle);
  title->FontHot()->SetColor(clRed);
  title->SetMasked(false);
  auto icon = new TLuBitmapObject(title);
  icon->SetName("Icon");
  icon->SetTileStyle(tsCenter);
  icon->SetMaskedAngles(false);
  return root;
}

// Runs one writer into a fresh string stream and returns every byte written, which is an empty
// string when the writer wrote nothing.
std::string Saved(TRecordWriter save, TLuSkinObject* object) {
  TStringStream stream;
  save(stream, object);
  return stream.DataString();
}

// Builds a binary record by hand. The byte count comes before the properties, which is what lets a
// reader pass over a whole record of an unknown class.
std::string BinaryRecord(const std::string& className, const std::string& properties) {
  TStringStream stream;
  WriteString(stream, className);
  WriteUInt32(stream, uint32_t(properties.size()));
  stream.WriteBuffer(properties.data(), int64_t(properties.size()));
  return stream.DataString();
}

// The text form stores the property text as a second string, so its length comes from that
// string's own prefix instead of a separate count.
std::string TextRecord(const std::string& className, const std::string& properties) {
  TStringStream stream;
  WriteString(stream, className);
  WriteString(stream, properties);
  return stream.DataString();
}

// Gives two upper-case digits per byte, high nibble first: byte 0x0F gives "0F", since 0x0F >> 4
// is 0 and 0x0F & 15 is 15.
std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char byte : bytes) {
    hex += digits[byte >> 4];
    hex += digits[byte & 15];
  }
  return hex;
}

std::string UInt32Bytes(uint32_t value) {
  TStringStream stream;
  WriteUInt32(stream, value);
  return stream.DataString();
}

// The text form of one object whose "Objects" data is `objects`.
std::string ObjectText(const std::string& name, const std::string& objects) {
  // Lines end in CR LF, and the child data sits inside braces as hex digits, the way the text form
  // writes binary property data.
  return "object " + name + ": TLuSkinObject\r\n  Objects = {\r\n    " + Hex(objects) + "}\r\nend\r\n";
}

}  // namespace

// Saving what was read gives the same bytes again, in both forms, and the
// tree comes back with its classes, names and values.
TEST(SkinObjectStreamingTest, TreesRoundTripInBothForms) {
  std::unique_ptr<TLuSkinObject> tree = SampleTree();
  for (const TForm& form : Forms) {
    SCOPED_TRACE(form.Name);
    std::string bytes = Saved(form.Save, tree.get());
    TStringStream stream(bytes);
    std::unique_ptr<TLuSkinObject> loaded(form.Load(stream, nullptr));
    ASSERT_NE(loaded, nullptr);
    // The reader must consume the record exactly and leave no byte unread.
    EXPECT_EQ(stream.Position(), stream.Size());
    // Re-saving and comparing bytes checks every stored property at once. The field checks below
    // then confirm a few of them against what SampleTree set.
    EXPECT_EQ(Saved(form.Save, loaded.get()), bytes);

    auto root = dynamic_cast<TLuActiveObject*>(loaded.get());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->ActiveColor(), clNavy);
    EXPECT_EQ(root->TextAlign(), TLuTextAlign::taBottomCenter);
    EXPECT_EQ(root->BoundsRect(), (TRect{1, 2, 301, 27}));
    // The lower-case "close" finds the object named "Close", because name lookup ignores case.
    auto close = dynamic_cast<TLuSystemButton*>(root->FindObjectByName("close"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Action(), sbaClose);
    // SampleTree never set this kind, yet it reads skSysButton, so the system-button class
    // supplies it.
    EXPECT_EQ(close->Kind(), skSysButton);
    EXPECT_EQ(close->BitmapHot()->Left(), 16);
    auto icon = dynamic_cast<TLuBitmapObject*>(root->FindObjectByName("Icon"));
    ASSERT_NE(icon, nullptr);
    // The icon's owner is Title, not the root, so each child is rebuilt under its own parent.
    EXPECT_EQ(icon->Owner(), root->FindObjectByName("Title"));
    EXPECT_EQ(icon->TileStyle(), tsCenter);
    EXPECT_FALSE(icon->MaskedAngles());
  }
}

// Skins store every published property, base class first, in this order, and the children last.
TEST(SkinObjectStreamingTest, TheTextFormListsEveryPropertyInStoredOrder) {
  TLuBitmapObject object(nullptr);
  object.SetName("Face");
  std::string text = Saved(SaveSkinObject, &object);
  const char* order[] = {"object Face: TLuBitmapObject", "Align = saNone", "Color = clWhite",
                         "DrawIfOwner = False", "Font.Charset", "Font.Name", "Kind = skNone", "Masked = True",
                         "Left = 0", "Top = 0", "Height = 0", "Width = 0", "MarginLeft = 0", "MarginRight = 0",
                         "MarginTop = 0", "MarginBottom = 0", "TextAlign = taLeft", "TextEffect = teNone",
                         "TextMarginLeft = 0", "TextMarginRight = 0", "TextMarginTop = 0", "Bitmap.Left = 0",
                         "TileStyle = tsTile", "BorderTileStyle = tsTile", "MaskedBorder = True",
                         "MaskedAngles = True", "Objects = {"};
  // Each search starts where the previous match began, so the lines must appear in the listed
  // order. Only the start of a line is given where the value may vary, as with the font entries.
  size_t at = 0;
  for (const char* line : order) {
    size_t found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << " after position " << at << " in\n" << text;
    at = found;
  }
}

// $000F0000 announces binary child records, a plain count text records; a
// count of zero reads nothing either way.
TEST(SkinObjectStreamingTest, TheChildCountWordChoosesTheRecordForm) {
  // A minimal child record in text form that sets only its colour, which is checked after loading.
  std::string child = "object Face: TLuSkinObject\r\n  Color = clRed\r\nend\r\n";
  struct TCase {
    const char* Name;
    std::string Objects;
    int Children;
  } cases[] = {
      {"zero binary", UInt32Bytes(0x000F0000), 0},
      {"zero text", UInt32Bytes(0), 0},
      {"negative text count", UInt32Bytes(0x80000000), 0},
      {"one text record", UInt32Bytes(1) + TextRecord("TLuSkinObject", child), 1},
  };
  // The cases cover the binary and text forms of zero, a count with its top bit set (which reads
  // as negative and so loads no children), and one text-form child.
  for (const TCase& c : cases) {
    TStringStream stream(TextRecord("TLuSkinObject", ObjectText("Parent", c.Objects)));
    std::unique_ptr<TLuSkinObject> loaded(LoadSkinObject(stream, nullptr));
    ASSERT_NE(loaded, nullptr) << c.Name;
    ASSERT_EQ(loaded->Count(), c.Children) << c.Name;
    if (c.Children) {
      EXPECT_EQ(loaded->Objects(0)->Color(), clRed);
    }
  }
}

// A record of a class no skin object has is passed over whole, so what follows still reads.
TEST(SkinObjectStreamingTest, UnknownClassesAreSkippedWhole) {
  TLuSkinObject known(nullptr);
  known.SetName("Known");
  for (const TForm& form : Forms) {
    SCOPED_TRACE(form.Name);
    // The unknown record is well formed in either form; only its class is unknown.
    std::string unknownProperties = "object Strange: TLuStrangeObject\r\nend\r\n";
    std::string unknown = form.Save == SaveSkinObject ? TextRecord("TLuStrangeObject", unknownProperties)
                                                      : BinaryRecord("TLuStrangeObject", unknownProperties);
    TStringStream stream(unknown + Saved(form.Save, &known));
    // Load returns null for the unknown record but still moves past all of it, so the next Load
    // starts at the known object.
    EXPECT_EQ(form.Load(stream, nullptr), nullptr);
    std::unique_ptr<TLuSkinObject> next(form.Load(stream, nullptr));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Name(), "Known");
  }

  // Among children: the two known ones around it still load.
  std::string children = UInt32Bytes(0x000F0003);
  // The leading word announces three binary child records, and the middle one is given a class
  // name that lookup does not find.
  for (const char* name : {"First", "Strange", "Last"}) {
    TLuSkinObject child(nullptr);
    child.SetName(name);
    std::string record = Saved(SaveSkinObjectBinary, &child);
    // Cuts off the 21-byte header: a 4-byte length, the 13 letters of "TLuSkinObject", and the
    // 4-byte size. It then rewraps the same properties under the lower-case name, which class
    // lookup rejects because it matches case exactly.
    if (std::string(name) == "Strange") record = BinaryRecord("tluskinobject", record.substr(4 + 13 + 4));
    children += record;
  }
  TStringStream stream(TextRecord("TLuSkinObject", ObjectText("Parent", children)));
  std::unique_ptr<TLuSkinObject> parent(LoadSkinObject(stream, nullptr));
  ASSERT_NE(parent, nullptr);
  // Only the unknown middle record is dropped, and its neighbours keep their order.
  ASSERT_EQ(parent->Count(), 2);
  EXPECT_EQ(parent->Objects(0)->Name(), "First");
  EXPECT_EQ(parent->Objects(1)->Name(), "Last");
}

// Every cut of a record fails with a reading error; nothing half-read stays
// with the owner.
TEST(SkinObjectStreamingTest, TruncatedRecordsFailCleanly) {
  std::unique_ptr<TLuSkinObject> tree = SampleTree();
  for (const TForm& form : Forms) {
    SCOPED_TRACE(form.Name);
    std::string bytes = Saved(form.Save, tree.get());
    // Tries every prefix of the record, from zero bytes up to one byte short of the whole.
    for (size_t length = 0; length < bytes.size(); ++length) {
      TLuSkinObject owner(nullptr);
      TStringStream stream(bytes.substr(0, length));
      // The owner is passed so that a partly read object would show up as one of its children; the
      // count check right after requires none.
      EXPECT_THROW(form.Load(stream, &owner), EReadError) << "cut at " << length;
      EXPECT_EQ(owner.Count(), 0) << "cut at " << length;
    }
  }
}

// Counts are not trusted: a record claiming 4 GB with a few bytes behind it fails at once.
TEST(SkinObjectStreamingTest, HugeCountsWithoutDataFail) {
  // A name length near 4 GB with only three bytes behind it must raise EReadError.
  TStringStream hugeName(UInt32Bytes(0xFFFFFFF0) + "TLu");
  EXPECT_THROW(LoadSkinObjectBinary(hugeName, nullptr), EReadError);

  TStringStream stream;
  WriteString(stream, "TLuSkinObject");
  // Here the class name reads correctly, but the property size claims nearly 4 GB while only four
  // bytes follow.
  WriteUInt32(stream, 0xFFFFFFF0);
  stream.WriteBuffer("TPF0", 4);
  stream.SetPosition(0);
  EXPECT_THROW(LoadSkinObjectBinary(stream, nullptr), EReadError);

  // The children word announces a very large number of binary records, with no record data behind
  // it.
  TStringStream children(TextRecord("TLuSkinObject", ObjectText("Parent", UInt32Bytes(0x000FFFFF))));
  EXPECT_THROW(LoadSkinObject(children, nullptr), EReadError);
}

// Each case names what the error message must mention: the object's name for an unknown property,
// the property's name for an unknown enum value, and the class name for a malformed header line.
TEST(SkinObjectStreamingTest, BadPropertiesNameTheObject) {
  struct TCase {
    const char* Properties;
    const char* Mentions;
  } cases[] = {
      {"object Face: TLuSkinObject\r\n  Colour = clRed\r\nend\r\n", "Face"},
      {"object Face: TLuSkinObject\r\n  Kind = skNothing\r\nend\r\n", "Kind"},
      {"object Face TLuSkinObject", "TLuSkinObject"},
  };
  for (const TCase& c : cases) {
    TStringStream stream(TextRecord("TLuSkinObject", c.Properties));
    try {
      // If loading succeeds, the object is deleted and the case is marked failed. Only
      // ESkinObjectError is caught, so any other exception ends the test as an error.
      delete LoadSkinObject(stream, nullptr);
      ADD_FAILURE() << c.Properties;
    } catch (const ESkinObjectError& error) {
      EXPECT_NE(std::string(error.what()).find(c.Mentions), std::string::npos) << error.what();
    }
  }
}

// Children come only from the "Objects" records: a component nested in the
// property stream itself is refused, whatever the framework knows of its class.
TEST(SkinObjectStreamingTest, ComponentsNestedInThePropertyStreamAreRefused) {
  // Registering the class means a refusal can only come from the loader's own rule against nested
  // components, not from an unknown class name.
  RegisterClass(TStrayComponent::StaticClass());
  TStringStream stream(TextRecord("TLuSkinObject", "object Face: TLuSkinObject\r\n  object Stray: TStrayComponent\r\n"
                                                   "  end\r\nend\r\n"));
  TLuSkinObject owner(nullptr);
  EXPECT_THROW(LoadSkinObject(stream, &owner), ESkinObjectError);
  EXPECT_EQ(owner.Count(), 0);
  // The unregister call runs even if the expectations above fail, because EXPECT checks do not
  // return early, so later tests see the class unknown again.
  UnRegisterClass(TStrayComponent::StaticClass());
}

// A form of the same name does not rename a skin object: controls look objects up by name.
TEST(SkinObjectStreamingTest, ObjectsKeepTheirNamesBesideFormsOfTheSameName) {
  // A global component shares the root's name, "Caption". The loaded root must still carry that
  // name.
  TComponent form(nullptr);
  form.SetName("Caption");
  RegisterGlobalComponent(&form);
  std::unique_ptr<TLuSkinObject> tree = SampleTree();
  for (const TForm& f : Forms) {
    TStringStream stream(Saved(f.Save, tree.get()));
    std::unique_ptr<TLuSkinObject> loaded(f.Load(stream, nullptr));
    ASSERT_NE(loaded, nullptr) << f.Name;
    EXPECT_EQ(loaded->Name(), "Caption") << f.Name;
  }
  UnregisterGlobalComponent(&form);
}

// Children nest inside their parent's data; a skin nesting them without end
// is refused instead of exhausting the stack.
TEST(SkinObjectStreamingTest, NestingIsLimited) {
  // Builds a chain of `depth` objects, counting the root, each the single child of the one before.
  auto nested = [](int depth) {
    auto root = std::make_unique<TLuSkinObject>(nullptr);
    TLuSkinObject* last = root.get();
    for (int i = 1; i < depth; ++i) last = new TLuSkinObject(last);
    return root;
  };
  // Exactly MaxSkinObjectDepth levels load. One level more is refused with ESkinObjectError, not
  // with a read error.
  std::string deepEnough = Saved(SaveSkinObjectBinary, nested(MaxSkinObjectDepth).get());
  TStringStream fine(deepEnough);
  EXPECT_NE(std::unique_ptr<TLuSkinObject>(LoadSkinObjectBinary(fine, nullptr)), nullptr);
  std::string tooDeep = Saved(SaveSkinObjectBinary, nested(MaxSkinObjectDepth + 1).get());
  TStringStream refused(tooDeep);
  EXPECT_THROW(LoadSkinObjectBinary(refused, nullptr), ESkinObjectError);
}

TEST(SkinObjectStreamingTest, LoadingSetsTheDefaultCharsetAndSavingNothingWritesNothing) {
  TLuTextObject object(nullptr);
  // Charset 134 is saved on both fonts, yet both load back as the default 1, so loading replaces
  // the stored charset.
  object.Font()->SetCharset(TFontCharset(134));
  object.FontDisabled()->SetCharset(TFontCharset(134));
  TStringStream stream(Saved(SaveSkinObjectBinary, &object));
  std::unique_ptr<TLuSkinObject> loaded(LoadSkinObjectBinary(stream, nullptr));
  auto text = dynamic_cast<TLuTextObject*>(loaded.get());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Font()->GetCharset(), TFontCharset(1));
  EXPECT_EQ(text->FontDisabled()->GetCharset(), TFontCharset(1));

  // A null object writes no bytes in either form.
  EXPECT_EQ(Saved(SaveSkinObject, nullptr), "");
  EXPECT_EQ(Saved(SaveSkinObjectBinary, nullptr), "");
}
