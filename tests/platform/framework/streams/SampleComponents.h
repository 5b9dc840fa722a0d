// Components for the property-stream tests: one of every published value
// kind, a sub-object, children kept in a defined binary property (like skin
// objects), a form whose layout holds child components with references and
// event handlers, and a collection.
#pragma once

#include "platform/framework/Collection.h"
#include "platform/framework/Colors.h"
#include "platform/framework/Component.h"
#include "platform/framework/FontCharsets.h"

#include <memory>
#include <string>
#include <vector>

// These are the members of TSampleFontStyles; set values name them as identifiers, for example
// [fsBold, fsItalic].
enum TSampleFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
DECLARE_ENUM_INFO(TSampleFontStyle);
using TSampleFontStyles = TSet<TSampleFontStyle>;

enum TSampleAlign { saNone, saLeft, saTop, saClient };
DECLARE_ENUM_INFO(TSampleAlign);

// A persistent sub-object with no component identity of its own; each TSampleObject owns one and
// changes it only through Assign.
class TSampleFont : public TPersistent {
  DECLARE_CLASS(TSampleFont, TPersistent)

public:
  TSampleFont() = default;
  void Assign(const TPersistent* source) override;

  // Each getter and setter reads or writes one field directly and does no validation.
  TFontCharset Charset() const { return FCharset; }
  void SetCharset(TFontCharset charset) { FCharset = charset; }
  TColor Color() const { return FColor; }
  void SetColor(TColor color) { FColor = color; }
  int Height() const { return FHeight; }
  void SetHeight(int height) { FHeight = height; }
  const std::string& Name() const { return FName; }
  void SetName(const std::string& name) { FName = name; }
  TSampleFontStyles Style() const { return FStyle; }
  void SetStyle(TSampleFontStyles style) { FStyle = style; }

private:
  // These starting values are what a font keeps for any property a stream does not set.
  TFontCharset FCharset = TFontCharset(1);
  TColor FColor = clWindowText;
  int FHeight = -11;
  std::string FName = "MS Sans Serif";
  // The style starts as the empty set, which matches the published Default.
  TSampleFontStyles FStyle;
};

// Like a skin object: every property written, children in "Objects".
class TSampleObject : public TComponent {
  DECLARE_CLASS(TSampleObject, TComponent)

public:
  using TComponent::TComponent;

  TSampleAlign Align() const { return FAlign; }
  void SetAlign(TSampleAlign align) { FAlign = align; }
  TColor Color() const { return FColor; }
  void SetColor(TColor color) { FColor = color; }
  // The returned pointer is owned by this object and stays the same for its lifetime.
  TSampleFont* Font() const { return FFont.get(); }
  // The argument is copied into the owned font through Assign; ownership stays with the caller.
  void SetFont(TSampleFont* font) { FFont->Assign(font); }
  bool Masked() const { return FMasked; }
  void SetMasked(bool masked) { FMasked = masked; }
  int Left() const { return FLeft; }
  void SetLeft(int left) { FLeft = left; }
  int Width() const { return FWidth; }
  void SetWidth(int width) { FWidth = width; }
  const std::u16string& Text() const { return FText; }
  void SetText(const std::u16string& text) { FText = text; }
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& hint) { FHint = hint; }
  // This is published read-only and has no setter, so streams can write it but never set it.
  std::string Version() const { return "3.3.1"; }

  // This adds the "Objects" binary property, which holds the owned child components.
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;
  // The vector is not owned and must outlive every Loaded call that uses it; null means nothing is
  // recorded. ReadObjects copies it into each child.
  std::vector<std::string>* LoadLog = nullptr;

private:
  void ReadObjects(TStream& stream);
  void WriteObjects(TStream& stream);

  TSampleAlign FAlign = saNone;
  TColor FColor = clWhite;
  // The font is created with the object, so Font() never returns null.
  std::unique_ptr<TSampleFont> FFont = std::make_unique<TSampleFont>();
  bool FMasked = true;
  int FLeft = 0;
  int FWidth = 0;
  std::u16string FText;
  std::string FHint;
};

// Values of the remaining kinds, with defaults.
class TSampleValues : public TComponent {
  // Each field below whose property has a published Default starts at that same value: Scale 1,
  // Big 0, Letter 'a', Count 0. Ratio has no Default.
  DECLARE_CLASS(TSampleValues, TComponent)

public:
  using TComponent::TComponent;
  double Ratio() const { return FRatio; }
  void SetRatio(double ratio) { FRatio = ratio; }
  float Scale() const { return FScale; }
  void SetScale(float scale) { FScale = scale; }
  int64_t Big() const { return FBig; }
  void SetBig(int64_t big) { FBig = big; }
  char Letter() const { return FLetter; }
  void SetLetter(char letter) { FLetter = letter; }
  int Count() const { return FCount; }
  void SetCount(int count) { FCount = count; }

private:
  double FRatio = 0;
  float FScale = 1;
  int64_t FBig = 0;
  // Letter starts at 'a', not zero, matching the published Default('a').
  char FLetter = 'a';
  int FCount = 0;
};

class TSampleButton : public TComponent {
  DECLARE_CLASS(TSampleButton, TComponent)

public:
  using TComponent::TComponent;
  // The destructor calls SetBuddy(nullptr) to drop the free notification registered on the buddy.
  ~TSampleButton() override;
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& caption) { FCaption = caption; }
  TSampleButton* Buddy() const { return FBuddy; }
  void SetBuddy(TSampleButton* buddy);
  // This holds an event handler that, once read from a stream, can point at a published method of
  // the form, such as ButtonClick.
  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(const TNotifyEvent& event) { FOnClick = event; }
  // Handles removal of the buddy so that FBuddy never dangles.
  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;

  // Set by Loaded: true when Buddy was already linked when Loaded ran.
  bool BuddyLinkedBeforeLoaded = false;

private:
  std::string FCaption;
  // The buddy is not owned; SetBuddy registers for its free notification and Notification clears
  // this pointer when it goes away.
  TSampleButton* FBuddy = nullptr;
  TNotifyEvent FOnClick;
};

class TSampleForm : public TComponent {
  DECLARE_CLASS(TSampleForm, TComponent)

public:
  using TComponent::TComponent;
  // Reports every owned component as a child of the form, regardless of the root passed in.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  // Each call appends its sender, so Clicked lists the senders in call order.
  void ButtonClick(TObject* sender) { Clicked.push_back(sender); }
  // This does nothing, but it is published, so a handler with a second signature can be found by
  // name.
  void KeyPress(TObject*, char) {}
  std::vector<TObject*> Clicked;
};

// A collection item with two published properties; Value's published Default is 0, the same as its
// starting value.
class TSampleItem : public TCollectionItem {
  DECLARE_CLASS(TSampleItem, TCollectionItem)

public:
  using TCollectionItem::TCollectionItem;
  int Value() const { return FValue; }
  void SetValue(int value) { FValue = value; }
  const std::string& Label() const { return FLabel; }
  void SetLabel(const std::string& label) { FLabel = label; }

private:
  int FValue = 0;
  std::string FLabel;
};

class TSampleList : public TComponent {
  DECLARE_CLASS(TSampleList, TComponent)

public:
  using TComponent::TComponent;
  // The collection is never null; SetItems copies the argument's items through Assign instead of
  // taking it over.
  TCollection* Items() const { return FItems.get(); }
  void SetItems(TCollection* items) { FItems->Assign(items); }

private:
  // The collection is built with TSampleItem's class, so the items it creates are TSampleItem
  // objects.
  std::unique_ptr<TCollection> FItems = std::make_unique<TCollection>(TSampleItem::StaticClass());
};

// Registers the sample classes for creation by name (idempotent).
void RegisterSampleClasses();
