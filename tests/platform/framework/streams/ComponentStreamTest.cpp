/*
 * Tests component streaming end to end. WriteComponent stores a component's properties and
 * children in a binary stream, and ReadComponent either fills a given component or creates one
 * from the class named in the stream. TextToBinary and BinaryToText convert between that binary
 * form and the readable layout text. The helpers at the top chain these calls so that a test can
 * read from text or compare against it. The fixture registers the sample classes before each test,
 * because reading looks classes up by name.
 */
#include "SampleComponents.h"
#include "StreamBytes.h"

#include "platform/framework/Exceptions.h"
#include "platform/framework/GlobalComponents.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// The text is first turned into binary, because ReadComponent reads only the binary form.
void ReadText(std::string_view text, TComponent& component) {
  TStringStream binary(TextToBinary(text));
  ReadComponent(binary, &component);
}

std::string WriteText(TComponent& component) {
  TStringStream binary;
  WriteComponent(binary, component);
  return BinaryToText(binary.DataString());
}

std::string WriteBinary(TComponent& component) {
  TStringStream binary;
  WriteComponent(binary, component);
  return binary.DataString();
}

// Returns the exception text, or "no error" when the read succeeds, so tests can compare exact
// messages.
std::string ReadFailure(std::string_view text, TComponent& component) {
  try {
    ReadText(text, component);
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no error";
}

class ComponentStreamTest : public ::testing::Test {
protected:
  // Class lookup by name needs the sample classes registered before every test.
  void SetUp() override { RegisterSampleClasses(); }
};

}  // namespace

TEST_F(ComponentStreamTest, WritesStoredPropertiesInDeclarationOrder) {
  TSampleObject frame(nullptr);
  frame.SetName("Frame");
  frame.SetColor(clBtnFace);
  frame.Font()->SetColor(clRed);
  frame.Font()->SetCharset(TFontCharset(134));
  frame.Font()->SetStyle({fsBold, fsUnderline});
  frame.SetLeft(-5);
  frame.SetWidth(200);
  frame.SetText(u"\u4E2D");
  // The expected text shows that properties the test never set, such as Align, Masked and the
  // font's height and name, are still written. Nested font properties are flattened into dotted
  // names, and the non-ASCII character in Text is written as a # code.
  EXPECT_EQ(WriteText(frame), CrLfLines({
                                  "object Frame: TSampleObject",
                                  "  Align = saNone",
                                  "  Color = clBtnFace",
                                  "  Font.Charset = GB2312_CHARSET",
                                  "  Font.Color = clRed",
                                  "  Font.Height = -11",
                                  "  Font.Name = 'MS Sans Serif'",
                                  "  Font.Style = [fsBold, fsUnderline]",
                                  "  Masked = True",
                                  "  Left = -5",
                                  "  Width = 200",
                                  "  Text = #20013",
                                  "  Objects = {00000000}",
                                  "end",
                              }));
}

TEST_F(ComponentStreamTest, UnnamedValuesOfIdentifierTypesAreWrittenAsIntegers) {
  TSampleObject frame(nullptr);
  // A value that has no identifier is written as a plain decimal integer: 0x123456 appears as
  // 1193046, and SystemColor(25) as a negative number. Reading the text back restores the same
  // values.
  frame.SetColor(TColor(0x123456));
  frame.Font()->SetColor(SystemColor(25));
  frame.Font()->SetCharset(TFontCharset(3));
  std::string text = WriteText(frame);
  EXPECT_NE(text.find("  Color = 1193046\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  Font.Color = -2147483623\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  Font.Charset = 3\r\n"), std::string::npos) << text;
  TSampleObject copy(nullptr);
  ReadText(text, copy);
  EXPECT_EQ(copy.Color(), TColor(0x123456));
  EXPECT_EQ(copy.Font()->Color(), SystemColor(25));
  EXPECT_EQ(copy.Font()->Charset(), TFontCharset(3));
}

TEST_F(ComponentStreamTest, ReadsNamesAndIdentifiersIgnoringCase) {
  TSampleObject frame(nullptr);
  // The class name in the header is not checked against the instance that is passed in. An unknown
  // set member such as fsNothing is dropped, and Color accepts a plain number.
  ReadText(
      "object Frame: TLuAnyClass\n"
      "  masked = FALSE\n"
      "  FONT.COLOR = CLRED\n"
      "  font.charset = gb2312_charset\n"
      "  Font.Style = [FSITALIC, fsNothing, fsBold]\n"
      "  Color = 255\n"
      "  align = SACLIENT\n"
      "  Text = 'abc'\n"
      "  Hint = #20013\n"
      "  Tag = 7\n"
      "end",
      frame);
  EXPECT_EQ(frame.Name(), "Frame");
  EXPECT_FALSE(frame.Masked());
  EXPECT_EQ(frame.Font()->Color(), clRed);
  EXPECT_EQ(frame.Font()->Charset(), TFontCharset(134));
  EXPECT_EQ(frame.Font()->Style(), (TSampleFontStyles{fsBold, fsItalic}));
  EXPECT_EQ(frame.Color(), clRed);
  EXPECT_EQ(frame.Align(), saClient);
  EXPECT_EQ(frame.Text(), u"abc");
  EXPECT_EQ(frame.Hint(), "\xD6\xD0");
  EXPECT_EQ(frame.Tag(), 7);
  // Reading an empty set clears the styles from the previous read, so set properties are replaced
  // rather than merged.
  ReadText("object Frame: TX\n  Font.Style = []\nend", frame);
  EXPECT_TRUE(frame.Font()->Style().Empty());
}

TEST_F(ComponentStreamTest, PropertyErrorsNameTheObjectAndThePath) {
  struct TCase {
    const char* Property;
    std::string Message;
  };
  // Each message traces the path from the root's name through nested property names. Unknown
  // properties, paths that cannot be followed, read-only properties, values of the wrong kind or
  // out of range, and bad component names each give their own text.
  const TCase cases[] = {
      {"Bogus = 1", "Error reading Frame.Bogus: Property Bogus does not exist"},
      {"Font.Bogus = 1", "Error reading Frame.Font.Bogus: Property Bogus does not exist"},
      {"Width.Size = 1", "Error reading Frame.Width.Size: Invalid property path"},
      {"Nothing.Size = 1", "Error reading Frame.Nothing.Size: Invalid property path"},
      {"Version = '2'", "Error reading Frame.Version: Property is read-only"},
      {"Width = 'x'", "Error reading Frame.Width: Invalid property value"},
      {"Width = 5000000000", "Error reading Frame.Width: Invalid property value"},
      {"Align = saNowhere", "Error reading Frame.Align: Invalid property value"},
      {"Color = clNotAColour", "Error reading Frame.Color: Invalid property value"},
      {"Masked = 1", "Error reading Frame.Masked: Invalid property value"},
      {"Font.Style = 3", "Error reading Frame.Font.Style: Invalid property value"},
      {"Text = 1", "Error reading Frame.Text: Invalid property value"},
      {"Objects = 5", "Error reading Frame.Objects: Invalid property value"},
      {"Objects = {01}", "Error reading Frame.Objects: Stream read error"},
      {"Name = '1x'", "Error reading Frame.Name: '1x' is not a valid component name"},
  };
  for (const TCase& c : cases) {
    TSampleObject frame(nullptr);
    EXPECT_EQ(ReadFailure("object Frame: TSampleObject\n  " + std::string(c.Property) + "\nend", frame), c.Message);
  }
  // Without a name, the class name stands in for the object in the message.
  TSampleObject unnamed(nullptr);
  EXPECT_EQ(ReadFailure("object TSampleObject\n  Bogus = 1\nend", unnamed),
            "Error reading TSampleObject.Bogus: Property Bogus does not exist");
}

TEST_F(ComponentStreamTest, AFailedReadStopsAndKeepsWhatWasApplied) {
  std::vector<std::string> loaded;
  TSampleObject frame(nullptr);
  frame.LoadLog = &loaded;
  // Width is applied before Bogus fails, and Left, which comes after it, is never reached.
  EXPECT_THROW(ReadText("object Frame: TX\n  Width = 7\n  Bogus = 1\n  Left = 3\nend", frame), EReadError);
  EXPECT_EQ(frame.Width(), 7);
  EXPECT_EQ(frame.Left(), 0);
  // The loaded notifications never run on a failed read, yet the loading and reading state flags
  // are still cleared.
  EXPECT_TRUE(loaded.empty());
  EXPECT_FALSE(frame.ComponentState().Contains(csLoading));
  EXPECT_FALSE(frame.ComponentState().Contains(csReading));
}

TEST_F(ComponentStreamTest, BinaryStreamErrors) {
  TSampleObject frame(nullptr);
  struct TCase {
    std::string Binary;
    const char* Message;
  };
  // A valid binary header is the format marker followed by the class name and the object name,
  // each as a short string. The cases append damaged property data after it.
  std::string header = "TPF0" + ShortStr("TX") + ShortStr("Frame");
  // Each case breaks the stream at a different point, and the expected message shows whether the
  // failure is blamed on a property or on the stream as a whole.
  const TCase cases[] = {
      {"XPF0" + ShortStr("TX") + ShortStr("Frame") + std::string(2, '\0'), "Invalid stream format"},
      {header + ShortStr("Width") + Bytes({4, 1}), "Error reading Frame.Width: Stream read error"},
      {header + ShortStr("Objects") + Bytes({10, 0xFF, 0xFF, 0xFF, 0x7F}), "Error reading Frame.Objects: Stream read error"},
      {header + ShortStr("Text") + Bytes({18, 0, 0, 0, 0x80}), "Error reading Frame.Text: Stream read error"},
      {header + ShortStr("Width") + Bytes({25}), "Error reading Frame.Width: Invalid property value"},
      {header + Bytes({0}), "Stream read error"},
  };
  for (const TCase& c : cases) {
    TStringStream binary(c.Binary);
    try {
      ReadComponent(binary, &frame);
      // Reaching this line means the read succeeded, which no case allows, so the expected message
      // is logged as a failure.
      ADD_FAILURE() << c.Message;
    } catch (const EReadError& error) {
      EXPECT_STREQ(error.what(), c.Message);
    }
  }
}

// When a root is read under the name of a registered global component, it gets a suffix _N, with N
// counting up past names already taken, ignoring case. A component reading its own name keeps it
// unchanged.
TEST_F(ComponentStreamTest, ARootNamedLikeAGlobalComponentGetsACounter) {
  TSampleForm form(nullptr);
  form.SetName("Form1");
  RegisterGlobalComponent(&form);
  TSampleObject first(nullptr);
  ReadText("object Form1: TSampleObject\nend", first);
  EXPECT_EQ(first.Name(), "Form1_1");
  RegisterGlobalComponent(&first);
  TSampleObject second(nullptr);
  ReadText("object FORM1: TSampleObject\nend", second);
  EXPECT_EQ(second.Name(), "FORM1_2");
  ReadText("object Form1: TSampleForm\nend", form);
  EXPECT_EQ(form.Name(), "Form1");
}

TEST_F(ComponentStreamTest, LayoutsCreateChildrenLinkReferencesAndBindHandlers) {
  std::string layout = CrLfLines({
      "object Form1: TSampleForm",
      "  object Button1: TSampleButton",
      "    Caption = 'Go'",
      "    Buddy = Button2",
      "    OnClick = ButtonClick",
      "  end",
      "  object Button2: TSampleButton",
      "    Buddy = Button1",
      "    OnClick = ButtonClick",
      "  end",
      "end",
  });
  TSampleForm form(nullptr);
  ReadText(layout, form);
  ASSERT_EQ(form.ComponentCount(), 2);
  auto button1 = dynamic_cast<TSampleButton*>(form.FindComponent("Button1"));
  auto button2 = dynamic_cast<TSampleButton*>(form.FindComponent("Button2"));
  ASSERT_TRUE(button1 && button2);
  EXPECT_EQ(button1->Caption(), "Go");
  EXPECT_EQ(button1->Buddy(), button2);  // named before Button2 existed
  EXPECT_EQ(button2->Buddy(), button1);
  EXPECT_TRUE(button1->BuddyLinkedBeforeLoaded);
  EXPECT_FALSE(button1->ComponentState().Contains(csLoading));
  // OnClick was bound by name to a method of the root form, so calling it records the sender in
  // form.Clicked.
  button1->OnClick()(button1);
  button2->OnClick()(button2);
  EXPECT_EQ(form.Clicked, (std::vector<TObject*>{button1, button2}));
  // Writing the form back reproduces the layout exactly, so references and handlers are written by
  // name.
  EXPECT_EQ(WriteText(form), layout);

  // Deleting a referenced component clears the reference the other button held to it.
  delete button2;
  EXPECT_EQ(button1->Buddy(), nullptr);
}

TEST_F(ComponentStreamTest, HandlersAndReferencesThatDoNotFit) {
  TSampleForm form(nullptr);
  // A handler name with no matching method fails, and so does one naming a method that does not
  // fit this event.
  EXPECT_EQ(ReadFailure("object F: TSampleForm\n object B: TSampleButton\n OnClick = Missing\n end\nend", form),
            "Error reading B.OnClick: Invalid property value");
  TSampleForm other(nullptr);
  EXPECT_EQ(ReadFailure("object F: TSampleForm\n object B: TSampleButton\n OnClick = KeyPress\n end\nend", other),
            "Error reading B.OnClick: Invalid property value");
  // After the failure, the child that was being read is gone from the form.
  EXPECT_EQ(other.ComponentCount(), 0);  // the child being read is destroyed

  TSampleForm lenient(nullptr);
  // Unknown reference names and nil are accepted and leave the property null, and a reference to
  // the root is dropped because the root does not fit the property's type.
  ReadText("object F: TSampleForm\n object B: TSampleButton\n Buddy = Nobody\n OnClick = nil\n end\n"
           " object C: TSampleButton\n Buddy = Owner\n end\nend",
           lenient);
  EXPECT_EQ(static_cast<TSampleButton*>(lenient.FindComponent("B"))->Buddy(), nullptr);
  EXPECT_EQ(static_cast<TSampleButton*>(lenient.FindComponent("C"))->Buddy(), nullptr);  // the root is no button
}

TEST_F(ComponentStreamTest, ChildClassesMustBeRegisteredComponentsWithUniqueNames) {
  TSampleForm form(nullptr);
  // Both an unregistered name and TSampleFont give the same class-not-found message.
  EXPECT_EQ(ReadFailure("object F: TSampleForm\n object X: TNope\n end\nend", form), "Class TNope not found");
  EXPECT_EQ(ReadFailure("object F: TSampleForm\n object X: TSampleFont\n end\nend", form),
            "Class TSampleFont not found");
  // Names are unique regardless of case, so b clashes with B; B stays on the form after the
  // failure, as the count of one shows.
  EXPECT_EQ(ReadFailure("object F: TSampleForm\n object B: TSampleButton\n end\n object b: TSampleButton\n end\nend",
                        form),
            "A component named b already exists");
  EXPECT_EQ(form.ComponentCount(), 1);
  // An inherited child must already exist. The next read finds B, left from the earlier case, and
  // only updates its properties.
  EXPECT_EQ(ReadFailure("object F: TSampleForm\n inherited Z: TSampleButton\n end\nend", form),
            "Ancestor for 'Z' not found");
  ReadText("object F: TSampleForm\n inherited B: TSampleButton\n Caption = 'again'\n end\nend", form);
  EXPECT_EQ(static_cast<TSampleButton*>(form.FindComponent("B"))->Caption(), "again");
}

TEST_F(ComponentStreamTest, ReadingWithoutAnInstanceCreatesTheNamedClass) {
  TStringStream binary(TextToBinary("object Made: TSampleForm\n object B: TSampleButton\n end\nend"));
  // With no instance, the class named in the header is created and returned, and the caller owns
  // it.
  std::unique_ptr<TComponent> made(ReadComponent(binary, nullptr));
  ASSERT_NE(dynamic_cast<TSampleForm*>(made.get()), nullptr);
  EXPECT_EQ(made->Name(), "Made");
  EXPECT_EQ(made->ComponentCount(), 1);
  TStringStream unknown(TextToBinary("object Made: TNope\nend"));
  EXPECT_THROW(ReadComponent(unknown, nullptr), EClassNotFound);
}

TEST_F(ComponentStreamTest, ValuesOfEveryKindRoundTrip) {
  TSampleValues fresh(nullptr);
  fresh.SetName("Values");
  // Only Ratio is written for a fresh object, even at zero; the other values are left out at their
  // defaults.
  EXPECT_EQ(WriteText(fresh), CrLfLines({"object Values: TSampleValues", "  Ratio = 0", "end"}));

  TSampleValues values(nullptr);
  values.SetName("Values");
  values.SetRatio(2.5);
  values.SetScale(0.25f);
  values.SetBig(int64_t(1) << 40);
  values.SetLetter('#');
  values.SetCount(-300);
  std::string binary = WriteBinary(values);
  TSampleValues copy(nullptr);
  TStringStream input(binary);
  ReadComponent(input, &copy);
  EXPECT_EQ(copy.Ratio(), 2.5);
  EXPECT_EQ(copy.Scale(), 0.25f);
  EXPECT_EQ(copy.Big(), int64_t(1) << 40);
  EXPECT_EQ(copy.Letter(), '#');
  EXPECT_EQ(copy.Count(), -300);
  // Writing the copy gives identical bytes, so every value keeps its stored kind.
  EXPECT_EQ(WriteBinary(copy), binary);
  // An s suffix marks the single-precision value in text.
  EXPECT_EQ(BinaryToText(binary), CrLfLines({"object Values: TSampleValues", "  Ratio = 2.5", "  Scale = 0.25s",
                                             "  Big = 1099511627776", "  Letter = '#'", "  Count = -300", "end"}));
  // A value beyond the single range is not refused: Scale becomes negative infinity.
  ReadText("object Values: TSampleValues\n  Scale = -1E300\n  Ratio = 7\nend", copy);
  EXPECT_EQ(copy.Scale(), -std::numeric_limits<float>::infinity());  // beyond a single's range
  EXPECT_EQ(copy.Ratio(), 7.0);
}

TEST_F(ComponentStreamTest, CollectionsRoundTripAndReplaceTheirItems) {
  TSampleList list(nullptr);
  list.SetName("List");
  // Add returns the base item type, hence the casts.
  auto five = static_cast<TSampleItem*>(list.Items()->Add());
  five->SetValue(5);
  five->SetLabel("five");
  static_cast<TSampleItem*>(list.Items()->Add())->SetLabel("zero");
  std::string text = CrLfLines({
      "object List: TSampleList",
      "  Items = <",
      "    item",
      "      Value = 5",
      "      Label = 'five'",
      "    end",
      "    item",
      "      Label = 'zero'",
      "    end>",
      "end",
  });
  EXPECT_EQ(WriteText(list), text);
  TSampleList copy(nullptr);
  // These three items are discarded, because reading a collection replaces its items rather than
  // appending.
  copy.Items()->Add();
  copy.Items()->Add();
  copy.Items()->Add();
  ReadText(text, copy);
  ASSERT_EQ(copy.Items()->Count(), 2);
  EXPECT_EQ(static_cast<TSampleItem*>(copy.Items()->Items(0))->Value(), 5);
  EXPECT_EQ(static_cast<TSampleItem*>(copy.Items()->Items(1))->Label(), "zero");
  // An item's error is wrapped inside the collection property's error, and the item is named by
  // its class because it has no name.
  EXPECT_EQ(ReadFailure("object L: TSampleList\n Items = <item Bogus = 1 end>\nend", copy),
            "Error reading L.Items: Error reading TSampleItem.Bogus: Property Bogus does not exist");
}

TEST_F(ComponentStreamTest, NestedObjectsInDefinedBinaryPropertiesRoundTrip) {
  std::vector<std::string> loaded;
  TSampleObject root(nullptr);
  root.SetName("Root");
  // The constructor argument makes each child belong to its parent, building a two-level tree.
  auto child = new TSampleObject(&root);
  child->SetName("Child");
  child->SetWidth(10);
  auto grandChild = new TSampleObject(child);
  grandChild->SetName("Grand");
  grandChild->SetText(u"\u6587");
  (new TSampleObject(&root))->SetName("Second");
  std::string binary = WriteBinary(root);

  TSampleObject copy(nullptr);
  copy.LoadLog = &loaded;
  TStringStream input(binary);
  ReadComponent(input, &copy);
  // The root has two children, and the grandchild belongs to Child.
  ASSERT_EQ(copy.ComponentCount(), 2);
  auto copiedChild = static_cast<TSampleObject*>(copy.Components(0));
  EXPECT_EQ(copiedChild->Name(), "Child");
  EXPECT_EQ(copiedChild->Width(), 10);
  ASSERT_EQ(copiedChild->ComponentCount(), 1);
  EXPECT_EQ(static_cast<TSampleObject*>(copiedChild->Components(0))->Text(), u"\u6587");
  // Loaded runs only once the whole tree has been read: children before their parents, and
  // siblings in order.
  EXPECT_EQ(loaded, (std::vector<std::string>{"Grand", "Child", "Second", "Root"}));
  EXPECT_EQ(WriteBinary(copy), binary);
  // The text form loses nothing: converting to text and back gives the same bytes.
  EXPECT_EQ(TextToBinary(BinaryToText(binary)), binary);
}
