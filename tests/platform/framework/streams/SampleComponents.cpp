/*
 * Registers the published properties and enum names of the sample classes with the framework's
 * class metadata, so the property stream can write and read them by name, and implements the
 * classes' few behaviours. TSampleObject keeps its children in a defined binary property called
 * "Objects": writing stores the component count and then each component, and reading creates each
 * child under this object and passes on the parent's LoadLog so that Loaded can record names.
 * TSampleButton keeps its Buddy pointer valid through free notifications. RegisterSampleClasses
 * has to run before reading any stream that names these classes.
 */
#include "SampleComponents.h"

#include "platform/framework/ClassRegistry.h"
#include "platform/framework/Published.h"
#include "platform/framework/streams/PropertyStream.h"

#include <cstdint>

DEFINE_ENUM_INFO(TSampleFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
DEFINE_ENUM_INFO(TSampleAlign, saNone, saLeft, saTop, saClient)

DEFINE_CLASS(TSampleFont,
  PUBLISHED(TSampleFont, Charset, Charset, SetCharset),
  PUBLISHED(TSampleFont, Color, Color, SetColor),
  PUBLISHED(TSampleFont, Height, Height, SetHeight),
  PUBLISHED(TSampleFont, Name, Name, SetName),
  PUBLISHED(TSampleFont, Style, Style, SetStyle).Default(TSampleFontStyles{}))

DEFINE_CLASS(TSampleObject,
  PUBLISHED(TSampleObject, Align, Align, SetAlign),
  PUBLISHED(TSampleObject, Color, Color, SetColor),
  PUBLISHED(TSampleObject, Font, Font, SetFont),
  PUBLISHED(TSampleObject, Masked, Masked, SetMasked),
  PUBLISHED(TSampleObject, Left, Left, SetLeft),
  PUBLISHED(TSampleObject, Width, Width, SetWidth),
  PUBLISHED(TSampleObject, Text, Text, SetText),
  PUBLISHED(TSampleObject, Hint, Hint, SetHint),
  PUBLISHED_READONLY(TSampleObject, Version, Version))

DEFINE_CLASS(TSampleValues,
  PUBLISHED(TSampleValues, Ratio, Ratio, SetRatio),
  PUBLISHED(TSampleValues, Scale, Scale, SetScale).Default(1.0f),
  PUBLISHED(TSampleValues, Big, Big, SetBig).Default(0),
  PUBLISHED(TSampleValues, Letter, Letter, SetLetter).Default('a'),
  PUBLISHED(TSampleValues, Count, Count, SetCount).Default(0))

DEFINE_CLASS(TSampleButton,
  PUBLISHED(TSampleButton, Caption, Caption, SetCaption),
  PUBLISHED(TSampleButton, Buddy, Buddy, SetBuddy),
  PUBLISHED(TSampleButton, OnClick, OnClick, SetOnClick))

DEFINE_CLASS(TSampleForm,
  PUBLISHED_METHOD(TSampleForm, ButtonClick),
  PUBLISHED_METHOD(TSampleForm, KeyPress))

DEFINE_CLASS(TSampleItem,
  PUBLISHED(TSampleItem, Value, Value, SetValue).Default(0),
  PUBLISHED(TSampleItem, Label, Label, SetLabel))

DEFINE_CLASS(TSampleList,
  PUBLISHED(TSampleList, Items, Items, SetItems))

void TSampleFont::Assign(const TPersistent* source) {
  // Copying happens only when the source is a TSampleFont; any other source, including null, is
  // left to TPersistent::Assign.
  auto font = dynamic_cast<const TSampleFont*>(source);
  if (!font) return TPersistent::Assign(source);
  // All five published fields are copied, so TSampleObject::SetFont leaves the object's own font
  // equal to the argument without sharing it.
  FCharset = font->FCharset;
  FColor = font->FColor;
  FHeight = font->FHeight;
  FName = font->FName;
  FStyle = font->FStyle;
}

void TSampleObject::DefineProperties(TFiler& filer) {
  // The base runs first, so properties it defines are kept alongside "Objects".
  TComponent::DefineProperties(filer);
  // Both lambdas capture this, so the stream data is read into and written from this object's own
  // components.
  filer.DefineBinaryProperty(
      "Objects", [this](TStream& stream) { ReadObjects(stream); }, [this](TStream& stream) { WriteObjects(stream); },
      true);
}

// The child count, then each child as a property stream of its own.
void TSampleObject::ReadObjects(TStream& stream) {
  // The count is a raw 4-byte field, the same width WriteObjects writes; a count of zero or below
  // reads no children.
  int32_t count = 0;
  stream.ReadBuffer(&count, 4);
  for (int32_t i = 0; i < count; ++i) {
    // The child is constructed with this object as its argument, the same object whose components
    // WriteObjects writes out, so a read followed by a write gives back the same children.
    auto child = new TSampleObject(this);
    // The log is set before ReadComponent, so the child already has it by the time its Loaded
    // runs, and the whole tree records into one vector.
    child->LoadLog = LoadLog;
    ReadComponent(stream, child);
  }
}

void TSampleObject::WriteObjects(TStream& stream) {
  // Every component of this object is written, whether or not it came from the stream.
  int32_t count = ComponentCount();
  stream.WriteBuffer(&count, 4);
  for (int i = 0; i < count; ++i) WriteComponent(stream, *Components(i));
}

void TSampleObject::Loaded() {
  TComponent::Loaded();
  // Names are recorded only when a log is attached, in the order Loaded runs, which lets tests
  // compare loading order.
  if (LoadLog) LoadLog->push_back(Name());
}

// Clearing Buddy unregisters this button, so its old buddy stops sending notifications to it.
TSampleButton::~TSampleButton() { SetBuddy(nullptr); }

void TSampleButton::SetBuddy(TSampleButton* buddy) {
  // The old buddy is unregistered before the switch; without this, it would keep notifying this
  // button. Setting the same buddy again removes the registration and then adds it back.
  if (FBuddy) FBuddy->RemoveFreeNotification(this);
  FBuddy = buddy;
  if (FBuddy) FBuddy->FreeNotification(this);
}

void TSampleButton::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // When the buddy is freed, the pointer is dropped, so Buddy() never returns a destroyed object.
  if (operation == opRemove && component == FBuddy) FBuddy = nullptr;
}

void TSampleButton::Loaded() {
  TComponent::Loaded();
  // This records whether the reference was already resolved when Loaded ran.
  BuddyLinkedBeforeLoaded = FBuddy != nullptr;
}

void TSampleForm::GetChildren(const TGetChildProc& proc, TComponent*) {
  // The root argument is ignored; every owned component is passed to proc in index order.
  for (int i = 0; i < ComponentCount(); ++i) proc(Components(i));
}

void RegisterSampleClasses() {
  // TSampleFont and TSampleItem are not in this list; only these five classes become creatable by
  // name here.
  RegisterClasses({&TSampleObject::StaticClass(), &TSampleValues::StaticClass(), &TSampleButton::StaticClass(),
                   &TSampleForm::StaticClass(), &TSampleList::StaticClass()});
}
