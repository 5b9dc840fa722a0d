/*
 * Checks the run-time type information that DEFINE_CLASS builds from PUBLISHED entries: each
 * class's property list with inherited properties first, the value kind and type name taken from
 * each getter, defaults and stored conditions, and reading and writing values through TPropInfo.
 * Published methods bind to an instance and go into event properties as TMethodValue. Enumeration
 * info matches member names ignoring case, and the global class registry creates registered
 * classes by name. The registry is shared across tests, so each registry test unregisters the
 * classes it added before it ends.
 */
#include "platform/framework/ClassRegistry.h"
#include "platform/framework/Colors.h"
#include "platform/framework/Component.h"
#include "platform/framework/FontCharsets.h"
#include "platform/framework/Published.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

enum TTestShape { tsCircle, tsSquare, tsTriangle };
DECLARE_ENUM_INFO(TTestShape);
// Lists the member names in enum order, so NameOf and ValueOf map between names and ordinals.
DEFINE_ENUM_INFO(TTestShape, tsCircle, tsSquare, tsTriangle)

enum TTestStyle { tyBold, tyItalic, tyUnderline };
DECLARE_ENUM_INFO(TTestStyle);
// Its members give TTestStyles its set members, and the set travels across the property boundary
// as bits.
DEFINE_ENUM_INFO(TTestStyle, tyBold, tyItalic, tyUnderline)
using TTestStyles = TSet<TTestStyle>;

// A persistent sub-object with a colour, a character set and a set of styles. Its field defaults
// match the defaults published for Charset and Style.
class TTestFont : public TPersistent {
  DECLARE_CLASS(TTestFont, TPersistent)

public:
  TTestFont() = default;
  TColor Color() const { return FColor; }
  void SetColor(TColor color) { FColor = color; }
  TFontCharset Charset() const { return FCharset; }
  void SetCharset(TFontCharset charset) { FCharset = charset; }
  TTestStyles Style() const { return FStyle; }
  void SetStyle(TTestStyles style) { FStyle = style; }

private:
  TColor FColor = clWindowText;
  TFontCharset FCharset = TFontCharset(1);
  TTestStyles FStyle;
};

// Gives a base class whose Width and Shape appear before a subclass's own properties.
class TTestBase : public TComponent {
  DECLARE_CLASS(TTestBase, TComponent)

public:
  using TComponent::TComponent;
  int Width() const { return FWidth; }
  void SetWidth(int width) { FWidth = width; }
  TTestShape Shape() const { return FShape; }
  void SetShape(TTestShape shape) { FShape = shape; }

private:
  int FWidth = 0;
  TTestShape FShape = tsCircle;
};

// Publishes one property of each value kind the type information supports, plus one property that
// can be read but not written.
class TTestWidget : public TTestBase {
  DECLARE_CLASS(TTestWidget, TTestBase)

public:
  using TTestBase::TTestBase;
  bool Visible() const { return FVisible; }
  void SetVisible(bool visible) { FVisible = visible; }
  const std::u16string& Caption() const { return FCaption; }
  void SetCaption(const std::u16string& caption) { FCaption = caption; }
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& hint) { FHint = hint; }
  double Ratio() const { return FRatio; }
  void SetRatio(double ratio) { FRatio = ratio; }
  float Scale() const { return FScale; }
  void SetScale(float scale) { FScale = scale; }
  int64_t Big() const { return FBig; }
  void SetBig(int64_t big) { FBig = big; }
  char Letter() const { return FLetter; }
  void SetLetter(char letter) { FLetter = letter; }
  TTestFont* Font() const { return FFont.get(); }
  // Copies into the owned font through Assign, so Font() keeps returning the same object.
  void SetFont(TTestFont* font) { FFont->Assign(font); }
  TTestWidget* Buddy() const { return FBuddy; }
  void SetBuddy(TTestWidget* buddy) { FBuddy = buddy; }
  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(const TNotifyEvent& event) { FOnClick = event; }
  std::string Version() const { return "1.0"; }
  // Hint is left out of storage when it equals "internal".
  bool IsHintStored() const { return FHint != "internal"; }

private:
  bool FVisible = true;
  std::u16string FCaption;
  std::string FHint;
  double FRatio = 0;
  float FScale = 1;
  int64_t FBig = 0;
  char FLetter = 'a';
  std::unique_ptr<TTestFont> FFont = std::make_unique<TTestFont>();
  TTestWidget* FBuddy = nullptr;
  TNotifyEvent FOnClick;
};

// WidgetClick has the TNotifyEvent signature and can be bound to an OnClick; OtherSignature, with
// its extra int, cannot.
class TTestForm : public TComponent {
  DECLARE_CLASS(TTestForm, TComponent)

public:
  using TComponent::TComponent;
  void WidgetClick(TObject* sender) { Clicks.push_back(sender); }
  void OtherSignature(TObject*, int) {}
  std::vector<TObject*> Clicks;
};

// A class that publishes a base property again, with a default of its own.
class TWideWidget : public TTestBase {
  DECLARE_CLASS(TWideWidget, TTestBase)

public:
  using TTestBase::TTestBase;
};

// Each PUBLISHED entry names the property, its getter and its setter, optionally followed by
// Default or Stored. Entries are listed in declaration order, which is the order the properties
// come out in.
DEFINE_CLASS(TTestFont,
  PUBLISHED(TTestFont, Color, Color, SetColor),
  PUBLISHED(TTestFont, Charset, Charset, SetCharset).Default(TFontCharset(1)),
  PUBLISHED(TTestFont, Style, Style, SetStyle).Default(TTestStyles{}))
DEFINE_CLASS(TTestBase,
  PUBLISHED(TTestBase, Width, Width, SetWidth).Default(0),
  PUBLISHED(TTestBase, Shape, Shape, SetShape))
DEFINE_CLASS(TTestWidget,
  PUBLISHED(TTestWidget, Visible, Visible, SetVisible).Default(true),
  PUBLISHED(TTestWidget, Caption, Caption, SetCaption),
  PUBLISHED(TTestWidget, Hint, Hint, SetHint).Stored(&TTestWidget::IsHintStored),
  PUBLISHED(TTestWidget, Ratio, Ratio, SetRatio),
  PUBLISHED(TTestWidget, Scale, Scale, SetScale).Default(1.0f),
  PUBLISHED(TTestWidget, Big, Big, SetBig),
  PUBLISHED(TTestWidget, Letter, Letter, SetLetter),
  PUBLISHED(TTestWidget, Font, Font, SetFont),
  PUBLISHED(TTestWidget, Buddy, Buddy, SetBuddy),
  PUBLISHED(TTestWidget, OnClick, OnClick, SetOnClick),
  PUBLISHED_READONLY(TTestWidget, Version, Version))
DEFINE_CLASS(TTestForm,
  PUBLISHED_METHOD(TTestForm, WidgetClick),
  PUBLISHED_METHOD(TTestForm, OtherSignature))
DEFINE_CLASS(TWideWidget,
  PUBLISHED(TWideWidget, Width, Width, SetWidth).Default(100))

std::vector<std::string> PropertyNames(const TClassInfo& classInfo) {
  // Collects names in the order Properties() gives them, inherited first.
  std::vector<std::string> names;
  for (const TPropInfo* property : classInfo.Properties()) names.push_back(property->Name());
  return names;
}

}  // namespace

TEST(PublishedTest, PropertiesComeInDeclarationOrderBaseClassesFirst) {
  // Name and Tag come from TComponent, then TTestBase's two properties, then the widget's own
  // properties in declaration order.
  EXPECT_EQ(PropertyNames(TTestWidget::StaticClass()),
            (std::vector<std::string>{"Name", "Tag", "Width", "Shape", "Visible", "Caption", "Hint", "Ratio", "Scale",
                                      "Big", "Letter", "Font", "Buddy", "OnClick", "Version"}));
  EXPECT_EQ(TTestWidget::StaticClass().ClassParent(), &TTestBase::StaticClass());
  EXPECT_TRUE(TTestWidget::StaticClass().InheritsFrom(TComponent::StaticClass()));
  EXPECT_FALSE(TTestBase::StaticClass().InheritsFrom(TTestWidget::StaticClass()));
}

TEST(PublishedTest, RepublishingKeepsTheBasePositionWithTheNewDefault) {
  // The republished Width keeps its base position but carries the new default. FindProperty
  // ignores case.
  EXPECT_EQ(PropertyNames(TWideWidget::StaticClass()), (std::vector<std::string>{"Name", "Tag", "Width", "Shape"}));
  const TPropInfo* width = TWideWidget::StaticClass().FindProperty("width");
  ASSERT_NE(width, nullptr);
  EXPECT_EQ(std::get<int64_t>(*width->Default()), 100);
}

// The kind follows the getter's return type: bool is an enumeration named Boolean, float is Single
// and double is Double, pointers are class, and TNotifyEvent is method.
TEST(PublishedTest, ValueTypesFollowTheGetter) {
  struct TExpected {
    const char* Name;
    TTypeKind Kind;
    std::string_view TypeName;
  };
  const TExpected cases[] = {
      {"Width", tkInteger, "Integer"}, {"Shape", tkEnumeration, "TTestShape"}, {"Visible", tkEnumeration, "Boolean"},
      {"Caption", tkWString, "WideString"}, {"Hint", tkString, "string"}, {"Ratio", tkFloat, "Double"},
      {"Scale", tkFloat, "Single"}, {"Big", tkInt64, "Int64"}, {"Letter", tkChar, "Char"}, {"Font", tkClass, "class"},
      {"Buddy", tkClass, "class"}, {"OnClick", tkMethod, "event"},
  };
  for (const TExpected& expected : cases) {
    const TPropInfo* property = TTestWidget::StaticClass().FindProperty(expected.Name);
    ASSERT_NE(property, nullptr) << expected.Name;
    EXPECT_EQ(property->Kind(), expected.Kind) << expected.Name;
    EXPECT_EQ(property->Type().Name, expected.TypeName) << expected.Name;
  }
  const TClassInfo& font = TTestFont::StaticClass();
  // Colour and character set properties carry their ident tables, and a set property carries its
  // members' enum info.
  EXPECT_EQ(font.FindProperty("Color")->Type().Idents, &ColorIdents());
  EXPECT_EQ(font.FindProperty("Charset")->Type().Idents, &CharsetIdents());
  EXPECT_EQ(font.FindProperty("Style")->Kind(), tkSet);
  EXPECT_EQ(font.FindProperty("Style")->Type().Members->NameOf(tyItalic), "tyItalic");
}

// Ordinal values, bool and char included, go in as int64_t, and Visible 0 reads back as false. The
// double 0.5 is stored in the float Scale. A set goes in as its Bits().
TEST(PublishedTest, ValuesCrossThePropertyBoundary) {
  TTestWidget widget(nullptr);
  const TClassInfo& info = widget.ClassType();
  info.FindProperty("Width")->SetValue(widget, int64_t(42));
  info.FindProperty("Shape")->SetValue(widget, int64_t(tsTriangle));
  info.FindProperty("Visible")->SetValue(widget, int64_t(0));
  info.FindProperty("Caption")->SetValue(widget, std::u16string(u"\u4F60\u597D"));
  info.FindProperty("Scale")->SetValue(widget, 0.5);
  info.FindProperty("Letter")->SetValue(widget, int64_t('z'));
  EXPECT_EQ(widget.Width(), 42);
  EXPECT_EQ(widget.Shape(), tsTriangle);
  EXPECT_FALSE(widget.Visible());
  EXPECT_EQ(widget.Caption(), u"\u4F60\u597D");
  EXPECT_EQ(widget.Scale(), 0.5f);
  EXPECT_EQ(widget.Letter(), 'z');
  EXPECT_EQ(info.FindProperty("width")->GetOrd(widget), 42);
  EXPECT_EQ(info.FindProperty("Font")->GetObject(widget), widget.Font());

  TTestFont& font = *widget.Font();
  font.ClassType().FindProperty("Color")->SetValue(font, int64_t(int32_t(clBtnFace)));
  font.ClassType().FindProperty("Style")->SetValue(font, int64_t(TTestStyles{tyBold, tyUnderline}.Bits()));
  EXPECT_EQ(font.Color(), clBtnFace);
  EXPECT_EQ(font.Style(), (TTestStyles{tyBold, tyUnderline}));
}

// Buddy's getter returns TTestWidget*, so a TTestBase object is refused with EFilerError, while a
// TTestWidget is accepted.
TEST(PublishedTest, ObjectPropertiesRefuseObjectsOfAnotherClass) {
  TTestWidget widget(nullptr);
  TTestBase other(nullptr);
  const TPropInfo* buddy = widget.ClassType().FindProperty("Buddy");
  EXPECT_THROW(buddy->SetValue(widget, static_cast<TObject*>(&other)), EFilerError);
  TTestWidget friendly(nullptr);
  buddy->SetValue(widget, static_cast<TObject*>(&friendly));
  EXPECT_EQ(widget.Buddy(), &friendly);
}

// A property published without a setter can still be read, but writing it throws.
TEST(PublishedTest, ReadOnlyPropertiesRefuseValues) {
  TTestWidget widget(nullptr);
  const TPropInfo* version = widget.ClassType().FindProperty("Version");
  EXPECT_FALSE(version->HasSetter());
  EXPECT_EQ(std::get<std::string>(version->GetValue(widget)), "1.0");
  try {
    version->SetValue(widget, std::string("2.0"));
    FAIL();
  } catch (const EFilerError& error) {
    EXPECT_STREQ(error.what(), "Property is read-only");
  }
}

TEST(PublishedTest, DefaultsAndStoredConditions) {
  TTestWidget widget(nullptr);
  const TClassInfo& info = widget.ClassType();
  // Default() is an optional: Visible's true is held as 1 and Scale's 1.0f as a double, and Shape,
  // published without Default, has none.
  EXPECT_EQ(std::get<int64_t>(*info.FindProperty("Visible")->Default()), 1);
  EXPECT_EQ(std::get<double>(*info.FindProperty("Scale")->Default()), 1.0);
  EXPECT_FALSE(info.FindProperty("Shape")->Default().has_value());
  // Name is reported as not stored for this widget.
  EXPECT_FALSE(info.FindProperty("Name")->IsStored(widget));
  EXPECT_TRUE(info.FindProperty("Hint")->IsStored(widget));
  // Hint's Stored condition calls IsHintStored on the instance, so the answer changes with its
  // value.
  widget.SetHint("internal");
  EXPECT_FALSE(info.FindProperty("Hint")->IsStored(widget));
}

// FindMethod ignores case but keeps the declared name, which is why GetValue reports
// "WidgetClick". Signature lets a caller check the method against the event's type before binding
// it.
TEST(PublishedTest, PublishedMethodsBindToTheirInstanceWithTheirName) {
  TTestForm form(nullptr);
  TTestWidget widget(&form);
  const TMethodInfo* method = form.ClassType().FindMethod("widgetclick");
  ASSERT_NE(method, nullptr);
  EXPECT_EQ(*method->Signature, typeid(void(TObject*)));
  EXPECT_NE(*form.ClassType().FindMethod("OtherSignature")->Signature, typeid(void(TObject*)));
  EXPECT_EQ(form.ClassType().FindMethod("Missing"), nullptr);

  const TPropInfo* onClick = widget.ClassType().FindProperty("OnClick");
  onClick->SetValue(widget, TMethodValue{method->Bind(form), method->Name});
  widget.OnClick()(&widget);
  EXPECT_EQ(form.Clicks, std::vector<TObject*>{&widget});
  EXPECT_EQ(std::get<TMethodValue>(onClick->GetValue(widget)).Name, "WidgetClick");

  // An empty TMethodValue clears the event, and calling a cleared event is a no-op.
  onClick->SetValue(widget, TMethodValue{});
  EXPECT_FALSE(widget.OnClick());
  widget.OnClick()(&widget);  // an unassigned event does nothing
  EXPECT_EQ(form.Clicks.size(), 1u);
}

// ValueOf ignores case and gives -1 for an unknown name; NameOf gives an empty string for an
// ordinal past the end. CheckedEnumInfo refuses names a and b with values 0 and 2.
TEST(PublishedTest, EnumerationMembersAreMatchedIgnoringCase) {
  const TEnumInfo& shapes = EnumTypeInfo(tsCircle);
  EXPECT_EQ(shapes.Count(), 3);
  EXPECT_EQ(shapes.ValueOf("TSSQUARE"), tsSquare);
  EXPECT_EQ(shapes.ValueOf("tsHexagon"), -1);
  EXPECT_EQ(shapes.NameOf(3), "");
  EXPECT_THROW(CheckedEnumInfo("TBad", "a, b", std::vector<int64_t>{0, 2}), Exception);
}

// Registering the same class twice is accepted. GetClass returns nullptr for an unknown name,
// while FindClass throws. CreateInstance passes the owner on to a component, creates a plain
// persistent with nullptr, and refuses TObject itself.
TEST(ClassRegistryTest, CreatesRegisteredClassesByNameWithTheirOwner) {
  RegisterClasses({&TTestWidget::StaticClass(), &TTestFont::StaticClass()});
  RegisterClass(TTestWidget::StaticClass());  // again: harmless
  EXPECT_EQ(GetClass("ttestwidget"), &TTestWidget::StaticClass());
  EXPECT_EQ(GetClass("TUnknown"), nullptr);
  try {
    FindClass("TUnknown");
    FAIL();
  } catch (const EClassNotFound& error) {
    EXPECT_STREQ(error.what(), "Class TUnknown not found");
  }

  TComponent owner(nullptr);
  TObject* created = FindClass("TTestWidget").CreateInstance(&owner);
  ASSERT_NE(dynamic_cast<TTestWidget*>(created), nullptr);
  EXPECT_EQ(static_cast<TTestWidget*>(created)->Owner(), &owner);
  std::unique_ptr<TObject> font(FindClass("TTestFont").CreateInstance(nullptr));
  EXPECT_EQ(font->ClassName(), "TTestFont");
  EXPECT_THROW(TObject::StaticClass().CreateInstance(nullptr), Exception);

  // Unregistering afterwards leaves the shared registry as it was for other tests.
  UnRegisterClass(TTestWidget::StaticClass());
  EXPECT_EQ(GetClass("TTestWidget"), nullptr);
  UnRegisterClass(TTestFont::StaticClass());
}

// A different class info with a name already in the registry is refused with EFilerError.
TEST(ClassRegistryTest, RefusesASecondClassOfTheSameName) {
  RegisterClass(TTestWidget::StaticClass());
  static const TClassInfo impostor("TTestWidget", &TComponent::StaticClass(), nullptr, {}, {});
  try {
    RegisterClass(impostor);
    FAIL();
  } catch (const EFilerError& error) {
    EXPECT_STREQ(error.what(), "A class named TTestWidget already exists");
  }
  UnRegisterClass(TTestWidget::StaticClass());
}

TEST(IdentTablesTest, ColoursAndCharacterSetsHaveTheirNames) {
  // ColorToIdent has a name only for colours in the table. IdentToColor ignores case, and so does
  // the charset table.
  EXPECT_EQ(ColorIdents().Entries().size(), 52u);
  EXPECT_EQ(CharsetIdents().Entries().size(), 18u);
  EXPECT_EQ(ColorToIdent(clBtnFace), "clBtnFace");
  EXPECT_EQ(ColorToIdent(TColor(0x123456)), std::nullopt);
  EXPECT_EQ(IdentToColor("CLNONE"), clNone);
  EXPECT_EQ(uint32_t(*IdentToColor("clMenuBar")), 0x8000001Eu);
  EXPECT_EQ(CharsetIdents().IdentToInt("gb2312_charset"), 134);
  EXPECT_EQ(CharsetIdents().IntToIdent(255), "OEM_CHARSET");
  EXPECT_EQ(CharsetIdents().IntToIdent(3), std::nullopt);
}
