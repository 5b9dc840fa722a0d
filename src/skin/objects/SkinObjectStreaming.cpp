#include "skin/objects/SkinObjectStreaming.h"

#include "skin/SkinStrings.h"
#include "skin/objects/SkinObject.h"
#include "skin/objects/SkinObjectRegistry.h"

#include "platform/framework/FontCharsets.h"
#include "platform/framework/streams/PropertyStream.h"
#include "platform/framework/streams/ValueReader.h"

#include <memory>

namespace {

constexpr uint32_t BinaryChildrenFlag = 0x000F0000;
constexpr TFontCharset DefaultCharset = TFontCharset(1);

int LoadDepth = 0;

class TDepthGuard {
public:
  TDepthGuard() {
    if (LoadDepth >= MaxSkinObjectDepth) throw ESkinObjectError("Skin objects are nested too deeply");
    ++LoadDepth;
  }
  ~TDepthGuard() { --LoadDepth; }
};

std::string Describe(const TLuSkinObject& object) {
  std::string what = "skin object ";
  if (!object.Name().empty()) what += object.Name() + ": ";
  return what + std::string(object.ClassName());
}

// A property stream may nest components of any class the framework knows;
// children of skin objects come only from the "Objects" records.
void RequireOnlySkinObjects(const TLuSkinObject& object) {
  for (int i = 0; i < object.ComponentCount(); ++i)
    if (!dynamic_cast<const TLuSkinObject*>(object.Components(i)))
      throw EReadError("It holds a " + std::string(object.Components(i)->ClassName()) + ", which is no skin object");
}

// The name the property stream stores for its object (the stream stays where it is).
std::string StoredName(TStream& properties) {
  int64_t start = properties.Position();
  TValueReader reader(properties);
  reader.ReadSignature();
  std::optional<int32_t> childPosition;
  reader.ReadPrefix(childPosition);
  reader.ReadStr();  // class name
  std::string name = reader.ReadStr();
  properties.SetPosition(start);
  return name;
}

// Creates the object of `className` and fills it from its binary property
// stream; null (with the record already consumed) for an unknown class.
TLuSkinObject* LoadRecord(const std::string& className, TStream& properties, TComponent* owner) {
  const TClassInfo* type = GetSkinObjectClass(className);
  if (!type) return nullptr;
  TDepthGuard depth;
  std::unique_ptr<TLuSkinObject> object(CreateSkinObject(*type, owner));
  try {
    std::string name = StoredName(properties);
    ReadComponent(properties, object.get());
    // The reader keeps a root off the names of the application's forms; a skin
    // object is found by its own name, so it keeps the stored one.
    if (object->Name() != name) object->SetName(name);
    RequireOnlySkinObjects(*object);
  } catch (const ESkinObjectError&) {
    throw;
  } catch (const std::exception& error) {
    throw ESkinObjectError("Error reading " + Describe(*object) + ": " + error.what());
  }
  object->SetCharset(DefaultCharset);
  return object.release();
}

void WritePropertyStream(TMemoryStream& binary, TLuSkinObject& object) {
  WriteComponent(binary, object);
  binary.SetPosition(0);
}

}  // namespace

TLuSkinObject* LoadSkinObject(TStream& stream, TComponent* owner) {
  std::string className = ReadString(stream);
  std::string text = ReadString(stream);
  if (!GetSkinObjectClass(className)) return nullptr;
  TStringStream textStream(text);
  TMemoryStream binary;
  try {
    TextToPropertyStream(textStream, binary);
  } catch (const std::exception& error) {
    throw ESkinObjectError("Error reading skin object of class " + className + ": " + error.what());
  }
  binary.SetPosition(0);
  return LoadRecord(className, binary, owner);
}

TLuSkinObject* LoadSkinObjectBinary(TStream& stream, TComponent* owner) {
  std::string className = ReadString(stream);
  uint32_t size = ReadUInt32(stream);
  if (!GetSkinObjectClass(className)) {
    SkipBytes(stream, size);
    return nullptr;
  }
  TStringStream binary(ReadBytes(stream, size));
  return LoadRecord(className, binary, owner);
}

void SaveSkinObject(TStream& stream, TLuSkinObject* object) {
  if (!object) return;
  TMemoryStream binary;
  WritePropertyStream(binary, *object);
  TStringStream text;
  PropertyStreamToText(binary, text);
  WriteString(stream, object->ClassName());
  WriteString(stream, text.DataString());
}

void SaveSkinObjectBinary(TStream& stream, TLuSkinObject* object) {
  if (!object) return;
  TMemoryStream binary;
  WritePropertyStream(binary, *object);
  WriteString(stream, object->ClassName());
  WriteUInt32(stream, uint32_t(binary.Size()));
  stream.WriteBuffer(binary.Memory(), binary.Size());
}

// --- the "Objects" property: the children inside their parent's stream

void TLuSkinObject::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "Objects", [this](TStream& stream) { ReadObjects(stream); }, [this](TStream& stream) { WriteObjects(stream); },
      true);
}

void TLuSkinObject::ReadObjects(TStream& stream) {
  uint32_t word = ReadUInt32(stream);
  bool binary = (word & BinaryChildrenFlag) == BinaryChildrenFlag;
  int32_t count = int32_t(binary ? word & ~BinaryChildrenFlag : word);
  for (int32_t i = 0; i < count; ++i) binary ? LoadSkinObjectBinary(stream, this) : LoadSkinObject(stream, this);
}

void TLuSkinObject::WriteObjects(TStream& stream) {
  WriteUInt32(stream, uint32_t(Count()) | BinaryChildrenFlag);
  for (int i = 0; i < Count(); ++i) SaveSkinObjectBinary(stream, Objects(i));
}
