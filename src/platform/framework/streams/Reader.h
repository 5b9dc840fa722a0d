// TReader: applies a binary property stream to components.
//
// ReadRootComponent(root) checks the signature ("Invalid stream format"),
// reads the prefix and class name (ignored when `root` is given; otherwise
// the registered class of that name is created without owner), and gives the
// root the stored name, made unique among the application's global
// components as "<name>_1", "<name>_2", ... Then it reads the properties and
// the child components (created by class name, owned by the root or by what
// GetChildOwner names, parented by GetChildParent of the object they appear
// in), links references to components by name once everything is read (so a
// reference may name a component created later in the stream; names nobody
// has stay empty), and finally runs Loaded() on the root and every child, in
// reading order. csLoading and csReading are set meanwhile.
//
// A property path leads through sub-objects ("Font.Color"; otherwise
// "Invalid property path"); the last name is a published property or a
// defined one claimed in DefineProperties ("Property <name> does not exist").
// Names of properties, enumeration and set members and identifiers are
// matched ignoring letter case. A value of the wrong tag, an unknown
// enumeration member or identifier, or an event handler the root does not
// publish with the event's signature fails with "Invalid property value";
// set members that are no member are skipped. A property without setter
// fails with "Property is read-only", except sub-components and collections,
// which are filled in place. Every error while a property is read becomes
// EReadError "Error reading <object>.<path>: <message>" (the class name
// stands in for an empty object name). A failed read stops at once: what was
// applied stays, a child being created is destroyed, nothing is linked and
// no Loaded() runs.
#pragma once

#include "platform/framework/Filer.h"
#include "platform/framework/streams/ValueReader.h"

#include <string>
#include <vector>

class TComponent;
class TPersistent;
class TCollection;
class TPropInfo;

class TReader : public TValueReader, public TFiler {
public:
  explicit TReader(TStream& stream) : TValueReader(stream) {}

  // The root read (`root`, or a new instance the caller owns).
  TComponent* ReadRootComponent(TComponent* root);
  TComponent* Root() const { return FRoot; }

  void DefineProperty(std::string_view name, const TReaderProc& readData, const TWriterProc& writeData,
                      bool hasData) override;
  void DefineBinaryProperty(std::string_view name, const TStreamProc& readData, const TStreamProc& writeData,
                            bool hasData) override;

private:
  struct TFixup {
    TPersistent* Instance;
    const TPropInfo* Property;
    std::string Name;
  };

  void ReadRootData(TComponent& root);
  void ReadData(TComponent& instance);
  void ReadChildComponent();
  void ReadProperty(TPersistent& instance);
  void ReadPropertyAt(TPersistent& instance, const std::string& path);
  void ReadPropValue(TPersistent& instance, const TPropInfo& property);
  void ReadObjectValue(TPersistent& instance, const TPropInfo& property);
  void ReadMethodValue(TPersistent& instance, const TPropInfo& property);
  void ReadCollection(TCollection& collection);
  void LinkReferences();
  TComponent* FindReferencedComponent(const std::string& name) const;
  std::string UniqueRootName(const std::string& name, const TComponent& root) const;
  void ClearLoadingState(size_t from);

  TComponent* FRoot = nullptr;
  TComponent* FOwner = nullptr;
  TComponent* FParent = nullptr;
  std::vector<TComponent*> FLoaded;
  std::vector<TFixup> FFixups;
  std::string FPropName;
  bool FPropClaimed = false;
};
