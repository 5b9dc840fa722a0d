/*
 * Serialises a component tree into the binary property stream. WriteRootComponent records the
 * root, writes the signature and recurses through WriteComponent, which closes each component's
 * property list and then its child list with a list-end byte. WriteProperties walks the published
 * properties, then lets the instance add defined properties through DefineProperty and
 * DefineBinaryProperty. FPropPath is shared state: sub-object properties extend it with "Name." so
 * nested values are written as dotted paths, and collections clear it for their items and put it
 * back afterwards. FRoot decides how component references are spelled.
 */
#include "platform/framework/streams/Writer.h"

#include "platform/framework/Collection.h"
#include "platform/framework/Component.h"
#include "platform/framework/streams/PropertyStream.h"

#include <vector>

// A fresh writer per call, so FRoot and FPropPath start out unset and empty.
void WriteComponent(TStream& stream, TComponent& component) { TWriter(stream).WriteRootComponent(component); }

void TWriter::WriteRootComponent(TComponent& root) {
  FRoot = &root;
  WriteSignature();
  WriteComponent(root);
}

void TWriter::WriteComponent(TComponent& component) {
  // The csWriting flag stays set while the component and all its children are written, and is
  // cleared again on both the normal and the exception path.
  component.SetStateFlag(csWriting, true);
  try {
    WriteObjectHeader(0, std::nullopt, component.ClassName(), component.Name());
    WriteProperties(component);
    WriteListEnd();
    // Each child is written as a complete nested component (header, properties, children), between
    // this component's first and second list-end bytes.
    component.GetChildren([this](TComponent* child) { WriteComponent(*child); }, FRoot);
    WriteListEnd();
  } catch (...) {
    component.SetStateFlag(csWriting, false);
    throw;
  }
  component.SetStateFlag(csWriting, false);
}

void TWriter::WriteProperties(TPersistent& instance) {
  for (const TPropInfo* property : instance.ClassType().Properties())
    if (property->IsStored(instance)) WriteProperty(instance, *property);
  instance.DefineProperties(*this);
}

void TWriter::WriteCollection(TCollection& collection) {
  // Collection items write their property names without the outer path. The caller's path is saved
  // here and restored after the final list end.
  std::string savedPath = std::move(FPropPath);
  FPropPath.clear();
  WriteValue(vaCollection);
  for (int i = 0; i < collection.Count(); ++i) {
    WriteListBegin();
    WriteProperties(*collection.Items(i));
    WriteListEnd();
  }
  WriteListEnd();
  FPropPath = std::move(savedPath);
}

// The stored name is the current prefix plus the property name, e.g. prefix "Font." and name
// "Name" give "Font.Name".
void TWriter::WritePropPath(std::string_view name) { WriteStr(FPropPath + std::string(name)); }

void TWriter::WriteProperty(TPersistent& instance, const TPropInfo& property) {
  // Class properties are handled before the setter test, so sub-objects without a setter are still
  // written; component references test the setter themselves.
  if (property.Kind() == tkClass) return WriteObjectProperty(instance, property);
  if (!property.HasSetter()) return;
  switch (property.Kind()) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkSet:
    case tkInt64: return WriteOrdinalProperty(instance, property);
    case tkFloat: {
      double value = property.GetFloat(instance);
      // Exact equality: a float only drops out when it matches the declared default bit for bit.
      if (property.Default() && std::get<double>(*property.Default()) == value) return;
      WritePropPath(property.Name());
      return property.Type().FloatType == ftSingle ? WriteSingle(float(value)) : WriteFloat(value);
    }
    case tkString: {
      std::string value = std::get<std::string>(property.GetValue(instance));
      if (value.empty()) return;
      WritePropPath(property.Name());
      return WriteString(value);
    }
    case tkWString: {
      std::u16string value = std::get<std::u16string>(property.GetValue(instance));
      if (value.empty()) return;
      WritePropPath(property.Name());
      return WriteWideString(value);
    }
    case tkMethod: {
      std::string handler = std::get<TMethodValue>(property.GetValue(instance)).Name;
      if (handler.empty()) return;
      WritePropPath(property.Name());
      return WriteIdent(handler);
    }
    default: return;
  }
}

void TWriter::WriteOrdinalProperty(TPersistent& instance, const TPropInfo& property) {
  int64_t value = property.GetOrd(instance);
  // Example: a declared default of 0 and a value of 0 write nothing, not even the name.
  if (property.Default() && std::get<int64_t>(*property.Default()) == value) return;
  WritePropPath(property.Name());
  const TTypeInfo& type = property.Type();
  switch (type.Kind) {
    case tkInteger:
      // The table is looked up with the value truncated to 32 bits; without a matching identifier
      // the number is written.
      if (auto ident = type.Idents ? type.Idents->IntToIdent(int32_t(value)) : std::nullopt) return WriteIdent(*ident);
      return WriteInteger(value);
    case tkChar: return WriteChar(char(value));
    case tkEnumeration: return WriteIdent(type.Members->NameOf(value));
    case tkSet: {
      std::vector<std::string_view> members;
      // Bits that name no member are dropped: an empty name would end the set.
      for (int member = 0; member < type.Members->Count() && member < 32; ++member)
        if (value & (int64_t(1) << member)) members.push_back(type.Members->NameOf(member));
      return WriteSet(members);
    }
    default: return WriteInteger(value);
  }
}

void TWriter::WriteObjectProperty(TPersistent& instance, const TPropInfo& property) {
  TObject* value = property.GetObject(instance);
  auto component = dynamic_cast<TComponent*>(value);
  // Sub-components are not written as references; they fall through and are written like any other
  // persistent object.
  if (component && !component->ComponentStyle().Contains(csSubComponent)) {
    std::string reference = ComponentReference(*component);
    if (!property.HasSetter() || reference.empty()) return;
    WritePropPath(property.Name());
    return WriteIdent(reference);
  }
  auto subObject = dynamic_cast<TPersistent*>(value);
  if (!subObject) return;
  // E.g. an empty path becomes "Font." for the sub-object's properties, and is restored before
  // anything else is written.
  std::string savedPath = FPropPath;
  FPropPath += property.Name() + ".";
  WriteProperties(*subObject);
  FPropPath = std::move(savedPath);
  // A collection first writes its own published properties, then its items under the bare property
  // name.
  if (auto collection = dynamic_cast<TCollection*>(subObject)) {
    WritePropPath(property.Name());
    WriteCollection(*collection);
  }
}

// The order of tests decides the spelling: a component owned by the root gives its bare name; the
// root itself gives "Owner"; a named component with a named owner gives e.g. "Form2.Button1";
// otherwise the bare name, which may be empty and is then skipped by the caller.
std::string TWriter::ComponentReference(const TComponent& component) const {
  if (component.Owner() == FRoot) return component.Name();
  if (&component == FRoot) return "Owner";
  const TComponent* owner = component.Owner();
  if (owner && !owner->Name().empty() && !component.Name().empty()) return owner->Name() + "." + component.Name();
  return component.Name();
}

void TWriter::DefineProperty(std::string_view name, const TReaderProc&, const TWriterProc& writeData, bool hasData) {
  // Nothing is written, not even the name, unless there is data and a write callback; the callback
  // writes the value right after the name.
  if (!hasData || !writeData) return;
  WritePropPath(name);
  writeData(*this);
}

void TWriter::DefineBinaryProperty(std::string_view name, const TStreamProc&, const TStreamProc& writeData,
                                   bool hasData) {
  if (!hasData || !writeData) return;
  WritePropPath(name);
  WriteBinary(writeData);
}
