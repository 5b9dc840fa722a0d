// TWriter: stores a component as a binary property stream.
//
// WriteRootComponent writes the signature, then the component: no prefix,
// its class name, its name, its properties, a 0 byte, the child components
// it declares (GetChildren), a 0 byte. The properties are every published
// property whose stored condition holds, in declaration order (base classes
// first), then the defined properties (DefineProperties):
// - integers, characters, enumerations, sets, 64-bit integers and floats are
//   left out when they equal a declared default; integers with an identifier
//   table are written as the identifier when it names the value; Booleans as
//   tags 8/9; sets as their member names, lowest first;
// - strings (8-bit or wide) are left out when empty;
// - sub-objects (not components) write their own properties with the path
//   prefixed ("Font.Name"); collections also write their items;
// - component references write the component's name ("Owner" for the root,
//   "Form2.Button1" for a component of another root); empty references and
//   unnamed components are left out;
// - events write the name of their handler method when it has one;
// - properties without a setter are left out, except sub-objects.
#pragma once

#include "platform/framework/Filer.h"
#include "platform/framework/streams/ValueWriter.h"

#include <string>

class TComponent;
class TPersistent;
class TCollection;
class TPropInfo;

class TWriter : public TValueWriter, public TFiler {
public:
  explicit TWriter(TStream& stream) : TValueWriter(stream) {}

  void WriteRootComponent(TComponent& root);
  void WriteComponent(TComponent& component);
  void WriteProperties(TPersistent& instance);
  void WriteCollection(TCollection& collection);
  TComponent* Root() const { return FRoot; }

  void DefineProperty(std::string_view name, const TReaderProc& readData, const TWriterProc& writeData,
                      bool hasData) override;
  void DefineBinaryProperty(std::string_view name, const TStreamProc& readData, const TStreamProc& writeData,
                            bool hasData) override;

private:
  void WriteProperty(TPersistent& instance, const TPropInfo& property);
  void WriteOrdinalProperty(TPersistent& instance, const TPropInfo& property);
  void WriteObjectProperty(TPersistent& instance, const TPropInfo& property);
  void WritePropPath(std::string_view name);
  std::string ComponentReference(const TComponent& component) const;

  TComponent* FRoot = nullptr;
  std::string FPropPath;
};
