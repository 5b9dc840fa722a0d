/*
 * Reads a binary property stream into a component tree. ReadRootComponent checks the signature,
 * creates the root when none is given, and then calls ReadData. ReadData reads the properties and
 * then recurses into the children, saving and restoring FOwner and FParent at each level. Object
 * references are queued in FFixups and resolved by LinkReferences only once the whole tree exists.
 * Loaded then runs on each component recorded in FLoaded. On failure the loading and reading flags
 * are cleared, and a child created for the failed subtree is deleted. DefineProperty and
 * DefineBinaryProperty let a class claim names that are not published properties.
 */
#include "platform/framework/streams/Reader.h"

#include "platform/framework/ClassRegistry.h"
#include "platform/framework/Collection.h"
#include "platform/framework/Component.h"
#include "platform/framework/GlobalComponents.h"
#include "platform/framework/streams/PropertyStream.h"

#include <memory>

// Each call uses its own temporary reader, so the fixups and the loaded list never carry over
// between calls.
TComponent* ReadComponent(TStream& stream, TComponent* instance) { return TReader(stream).ReadRootComponent(instance); }

namespace {

const TClassInfo& ComponentClass(const std::string& className) {
  const TClassInfo& classInfo = FindClass(className);
  if (!classInfo.InheritsFrom(TComponent::StaticClass()))
    throw EFilerError(className + " is not a component class");
  return classInfo;
}

std::string ObjectNameOf(const TPersistent& instance) {
  auto component = dynamic_cast<const TComponent*>(&instance);
  std::string name = component ? component->Name() : std::string();
  return name.empty() ? std::string(instance.ClassName()) : name;
}

// These tags mark the optional order integer that may lead a collection item.
bool IsIntegerTag(uint8_t tag) { return tag == vaInt8 || tag == vaInt16 || tag == vaInt32; }

}  // namespace

TComponent* TReader::ReadRootComponent(TComponent* root) {
  ReadSignature();
  std::optional<int32_t> childPosition;
  // The root's child position is read only to move past it.
  ReadPrefix(childPosition);
  std::string className = ReadStr();
  // When no root is given, this holds the new root until success, and the unique_ptr deletes it if
  // any step throws.
  std::unique_ptr<TComponent> created;
  if (!root) {
    created.reset(static_cast<TComponent*>(ComponentClass(className).CreateInstance(nullptr)));
    root = created.get();
  }
  FRoot = FOwner = root;
  // The root goes first, so its Loaded call comes before those of its children.
  FLoaded.push_back(root);
  try {
    root->SetStateFlag(csLoading, true);
    root->SetStateFlag(csReading, true);
    root->SetName(UniqueRootName(ReadStr(), *root));
    ReadData(*root);
    // Linking happens after all reading so that references to components streamed later can still
    // resolve.
    LinkReferences();
    root->SetStateFlag(csReading, false);
    for (TComponent* component : FLoaded) component->Loaded();
  } catch (...) {
    ClearLoadingState(0);
    throw;
  }
  return created ? created.release() : root;
}

std::string TReader::UniqueRootName(const std::string& name, const TComponent& root) const {
  std::string unique = name;
  // Each candidate is built from the original name, so "Form1" tries "Form1_1", then "Form1_2",
  // not "Form1_1_2".
  for (int counter = 1;; ++counter) {
    TComponent* holder = FindGlobalComponent(unique);
    if (!holder || holder == &root) return unique;
    unique = name + "_" + std::to_string(counter);
  }
}

void TReader::ClearLoadingState(size_t from) {
  for (size_t i = from; i < FLoaded.size(); ++i) {
    FLoaded[i]->SetStateFlag(csLoading, false);
    FLoaded[i]->SetStateFlag(csReading, false);
  }
}

void TReader::ReadData(TComponent& instance) {
  // The guard lives for the whole call, so children read below it count one level deeper.
  TNestingGuard guard;
  CheckNesting(guard);
  while (!EndOfList()) ReadProperty(instance);
  ReadListEnd();
  TComponent* savedOwner = FOwner;
  TComponent* savedParent = FParent;
  FParent = instance.GetChildParent();
  // Children are owned by the instance's chosen child owner, or by the root if it gives none. The
  // saved values are put back so siblings of this instance see the outer context.
  FOwner = instance.GetChildOwner() ? instance.GetChildOwner() : FRoot;
  while (!EndOfList()) ReadChildComponent();
  ReadListEnd();
  FOwner = savedOwner;
  FParent = savedParent;
}

void TReader::ReadChildComponent() {
  std::optional<int32_t> childPosition;
  uint8_t flags = ReadPrefix(childPosition);
  std::string className = ReadStr();
  std::string name = ReadStr();
  TComponent* component = nullptr;
  bool inherited = (flags & ffInherited) != 0;
  if (inherited) {
    // An inherited child already exists from its ancestor, so it is looked up by name in the
    // current owner instead of being created.
    component = FOwner->FindComponent(name);
    if (!component) throw EReadError("Ancestor for '" + name + "' not found");
  } else {
    component = static_cast<TComponent*>(ComponentClass(className).CreateInstance(FOwner));
  }
  // The mark lets a failure remove only the entries pushed for this child's own subtree.
  size_t mark = FLoaded.size();
  try {
    component->SetStateFlag(csLoading, true);
    // An inherited component keeps the name it already has.
    if (!inherited) component->SetName(name);
    component->SetStateFlag(csReading, true);
    component->SetParentComponent(FParent);
    ReadData(*component);
    component->SetStateFlag(csReading, false);
    // The order is applied only when the prefix carried a position and there is a parent.
    if (childPosition && FParent) FParent->SetChildOrder(component, *childPosition);
  } catch (...) {
    ClearLoadingState(mark);
    FLoaded.resize(mark);
    if (inherited) {
      component->SetStateFlag(csLoading, false);
      component->SetStateFlag(csReading, false);
    } else {
      // Only a component created here is deleted; an inherited one stays, with just its flags
      // cleared.
      delete component;
    }
    throw;
  }
  // The child is pushed after its descendants, so they come before it in FLoaded.
  FLoaded.push_back(component);
}

void TReader::ReadProperty(TPersistent& instance) {
  std::string path = ReadStr();
  try {
    ReadPropertyAt(instance, path);
  } catch (const std::exception& error) {
    // For example, a failure on a nested path reports "Error reading Button1.Font.Size: " followed
    // by the original message.
    throw EReadError("Error reading " + ObjectNameOf(instance) + "." + path + ": " + error.what());
  }
}

void TReader::ReadPropertyAt(TPersistent& instance, const std::string& path) {
  TPersistent* target = &instance;
  size_t start = 0;
  // Every segment before the last must name a class-typed property that holds a TPersistent. For
  // "Font.Size", the loop moves into the Font object.
  for (size_t dot = path.find('.'); dot != std::string::npos; start = dot + 1, dot = path.find('.', start)) {
    const TPropInfo* step = target->ClassType().FindProperty(std::string_view(path).substr(start, dot - start));
    auto subObject = step && step->Kind() == tkClass ? dynamic_cast<TPersistent*>(step->GetObject(*target)) : nullptr;
    if (!subObject) throw EReadError("Invalid property path");
    target = subObject;
  }
  std::string name = path.substr(start);
  if (const TPropInfo* property = target->ClassType().FindProperty(name)) return ReadPropValue(*target, *property);
  // These two fields tell the DefineProperty callbacks which name to claim while DefineProperties
  // runs.
  FPropName = name;
  FPropClaimed = false;
  target->DefineProperties(*this);
  if (!FPropClaimed) throw EReadError("Property " + name + " does not exist");
}

void TReader::ReadPropValue(TPersistent& instance, const TPropInfo& property) {
  if (property.Kind() == tkClass) return ReadObjectValue(instance, property);
  if (!property.HasSetter()) throw EReadError("Property is read-only");
  const TTypeInfo& type = property.Type();
  switch (type.Kind) {
    case tkInteger: {
      // An integer may also be streamed as an identifier, mapped through the type's Idents.
      if (NextValue() != vaIdent) return property.SetValue(instance, int64_t(ReadInteger()));
      std::string ident = ReadIdent();
      auto value = type.Idents ? type.Idents->IdentToInt(ident) : std::nullopt;
      if (!value) InvalidValue();
      return property.SetValue(instance, int64_t(*value));
    }
    case tkChar: return property.SetValue(instance, int64_t(uint8_t(ReadChar())));
    case tkEnumeration: {
      int value = type.Members->ValueOf(ReadIdent());
      if (value < 0) InvalidValue();
      return property.SetValue(instance, int64_t(value));
    }
    case tkSet: {
      int64_t bits = 0;
      for (const std::string& name : ReadSetNames()) {
        int member = type.Members->ValueOf(name);
        // Unknown names and members outside 0 to 31 are dropped without error.
        if (member >= 0 && member < 32) bits |= int64_t(1) << member;
      }
      return property.SetValue(instance, bits);
    }
    case tkInt64: return property.SetValue(instance, ReadInt64());
    case tkFloat: return property.SetValue(instance, ReadFloat());
    case tkString: return property.SetValue(instance, ReadString());
    case tkWString: return property.SetValue(instance, ReadWideString());
    case tkMethod: return ReadMethodValue(instance, property);
    default: InvalidValue();
  }
}

void TReader::ReadObjectValue(TPersistent& instance, const TPropInfo& property) {
  // A collection is read into the existing object, so no setter is needed.
  if (NextValue() == vaCollection) {
    auto collection = dynamic_cast<TCollection*>(property.GetObject(instance));
    if (!collection) InvalidValue();
    ReadValue();
    return ReadCollection(*collection);
  }
  if (!property.HasSetter()) throw EReadError("Property is read-only");
  if (NextValue() == vaNil) {
    ReadValue();
    return property.SetValue(instance, static_cast<TObject*>(nullptr));
  }
  // Named references are only queued here and are set by LinkReferences.
  FFixups.push_back({&instance, &property, ReadIdent()});
}

void TReader::ReadMethodValue(TPersistent& instance, const TPropInfo& property) {
  if (NextValue() == vaNil) {
    ReadValue();
    return property.SetValue(instance, TMethodValue{});
  }
  // The method is looked up on the root's class, must match the property's signature, and is bound
  // to the root.
  const TMethodInfo* method = FRoot->ClassType().FindMethod(ReadIdent());
  if (!method || *method->Signature != *property.Type().Signature) InvalidValue();
  property.SetValue(instance, TMethodValue{method->Bind(*FRoot), method->Name});
}

void TReader::ReadCollection(TCollection& collection) {
  TNestingGuard guard;
  CheckNesting(guard);
  // Clearing first makes the streamed items replace the existing ones rather than add to them.
  collection.Clear();
  while (!EndOfList()) {
    if (IsIntegerTag(NextValue())) ReadInteger();
    ReadListBegin();
    TCollectionItem* item = collection.Add();
    while (!EndOfList()) ReadProperty(*item);
    ReadListEnd();
  }
  ReadListEnd();
}

void TReader::LinkReferences() {
  for (const TFixup& fixup : FFixups) {
    TComponent* target = FindReferencedComponent(fixup.Name);
    // Names that do not resolve, or that resolve to the wrong class, are skipped without error.
    if (target && target->InheritsFrom(fixup.Property->Type().ClassInfo()))
      fixup.Property->SetValue(*fixup.Instance, static_cast<TObject*>(target));
  }
  FFixups.clear();
}

// "Name" within the root, "Owner" for the root itself, "Form2.Button1"
// through the root's components first, then through a global component.
TComponent* TReader::FindReferencedComponent(const std::string& name) const {
  auto walk = [](TComponent* from, std::string_view path) {
    while (from && !path.empty()) {
      size_t dot = path.find('.');
      from = from->FindComponent(path.substr(0, dot));
      path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return from;
  };
  std::string_view path = name;
  size_t dot = path.find('.');
  std::string_view first = path.substr(0, dot);
  std::string_view rest = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  if (SameText(first, "Owner")) return walk(FRoot, rest);
  if (TComponent* local = walk(FRoot, path)) return local;
  // For "Form2.Button1", the global "Form2" is found and then "Button1" is looked up in it. A name
  // without a dot returns the global component itself.
  return walk(FindGlobalComponent(first), rest);
}

void TReader::DefineProperty(std::string_view name, const TReaderProc& readData, const TWriterProc&, bool) {
  // Only the first matching definition that has a read procedure claims the value.
  if (FPropClaimed || !readData || !SameText(name, FPropName)) return;
  FPropClaimed = true;
  readData(*this);
}

void TReader::DefineBinaryProperty(std::string_view name, const TStreamProc& readData, const TStreamProc&, bool) {
  if (FPropClaimed || !readData || !SameText(name, FPropName)) return;
  FPropClaimed = true;
  std::vector<uint8_t> bytes = ReadBinary();
  TMemoryStream data;
  data.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  // The memory stream is rewound so the procedure reads the bytes from the start.
  data.SetPosition(0);
  readData(data);
}
