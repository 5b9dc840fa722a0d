// The binary property stream: the signature "TPF0", then one object
//   [prefix 0xF0|flags [child position]] class-name object-name
//   { property-path value } 0   { child object } 0
// where names are short strings (a length byte, then at most 255 bytes) and
// every value starts with one of the tags below. Integers are little-endian.
// A class name of 240 bytes or more is always preceded by a prefix (0xF0
// without flags), since its length byte would otherwise read as one.
#pragma once

#include <cstdint>

enum TValueType : uint8_t {
  vaNull = 0,        // end of a list; as a value the identifier Null
  vaList = 1,        // values, then vaNull
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,    // 80-bit extended float
  vaString = 6,      // length byte, 8-bit text
  vaIdent = 7,       // short string
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,     // 32-bit length, bytes
  vaSet = 11,        // short strings ended by an empty one
  vaLString = 12,    // 32-bit length, 8-bit text
  vaNil = 13,
  vaCollection = 14, // items: [order integer] vaList properties vaNull; then vaNull
  vaSingle = 15,
  vaCurrency = 16,   // 64-bit integer, value x 10000
  vaDate = 17,       // IEEE double
  vaWString = 18,    // 32-bit count of UTF-16 units, the units
  vaInt64 = 19,
  vaUTF8String = 20, // 32-bit byte count, UTF-8 bytes
};
constexpr uint8_t LastValueType = vaUTF8String;

// Object prefix flags (the low nibble of the 0xF0 prefix byte).
enum : uint8_t { ffInherited = 1, ffChildPos = 2, ffInline = 4 };
constexpr uint8_t PrefixMark = 0xF0;

constexpr char FilerSignature[4] = {'T', 'P', 'F', '0'};

// How deeply objects and values may nest, counted across nested readers and
// converters (a skin object's children are read by a reader inside its
// parent's), so hostile input cannot exhaust the stack.
constexpr int MaxStreamNesting = 100;

// Counts one nesting level for its lifetime; the owner checks TooDeep() and
// raises its own error.
class TNestingGuard {
public:
  TNestingGuard() { ++Depth(); }
  ~TNestingGuard() { --Depth(); }
  TNestingGuard(const TNestingGuard&) = delete;
  TNestingGuard& operator=(const TNestingGuard&) = delete;
  bool TooDeep() const { return Depth() > MaxStreamNesting; }

private:
  static int& Depth() {
    static int depth = 0;
    return depth;
  }
};
