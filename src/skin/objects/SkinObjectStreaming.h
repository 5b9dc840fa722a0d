// Skin-object records, as skins store their top-level objects:
//   text form    class name (string), the object's properties in the text
//                form of property streams (string);
//   binary form  class name (string), byte count N (u32), N bytes of the
//                object's binary property stream.
// Strings are length-prefixed (SkinStrings.h). Children travel inside their
// parent's property stream, in its "Objects" property: a u32 holding the
// child count ORed with $000F0000, then each child as a binary record. When
// reading, a count without those four bits set announces text records.
//
// A record of an unregistered class is passed over whole and loads as null,
// so the records after it still read. Any other fault (truncated data, a bad
// property stream, objects nested deeper than MaxSkinObjectDepth) fails with
// ESkinObjectError naming the object; nothing of the failed object remains.
#pragma once

#include "platform/framework/Exceptions.h"

class TComponent;
class TLuSkinObject;
class TStream;

class ESkinObjectError : public EReadError {
public:
  using EReadError::EReadError;
};

constexpr int MaxSkinObjectDepth = 64;

// Both load functions return the new object (owned by `owner`, or by the
// caller without one), or null for a class that is not registered.
TLuSkinObject* LoadSkinObject(TStream& stream, TComponent* owner);
TLuSkinObject* LoadSkinObjectBinary(TStream& stream, TComponent* owner);
// Write nothing for a missing object.
void SaveSkinObject(TStream& stream, TLuSkinObject* object);
void SaveSkinObjectBinary(TStream& stream, TLuSkinObject* object);
