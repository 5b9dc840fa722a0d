// The binary form of a property stream written out as canonical text.
#include "platform/text/Encoding.h"
#include "platform/text/GbkCharacters.h"
#include "platform/framework/streams/FloatText.h"
#include "platform/framework/streams/PropertyStream.h"
#include "platform/framework/streams/ValueReader.h"

#include <string>
#include <utility>

namespace {

// LineLength caps the characters on one line of a string value; BytesPerLine caps the bytes on one
// hex row of a binary value.
constexpr size_t LineLength = 64;
constexpr size_t BytesPerLine = 32;

// Converts one root object and its children into text, indented two spaces per FLevel. FObjectName
// and FPropName are used only to name the failing property in errors.
class TBinaryToText {
public:
  explicit TBinaryToText(TStream& binary) : FReader(binary) {}

  std::string Convert() {
    // The signature must be consumed before the first object header.
    FReader.ReadSignature();
    ConvertObject();
    return std::move(FText);
  }

private:
  void WriteStr(std::string_view text) { FText += text; }
  void WriteIndent() { FText.append(2 * size_t(FLevel), ' '); }
  void NewLine() {
    WriteStr("\r\n");
    WriteIndent();
  }

  void ConvertHeader() {
    std::optional<int32_t> childPosition;
    uint8_t flags = FReader.ReadPrefix(childPosition);
    std::string className = FReader.ReadStr();
    FObjectName = FReader.ReadStr();
    WriteIndent();
    // When both flags are set, the inherited flag decides the keyword.
    WriteStr(flags & ffInherited ? "inherited " : flags & ffInline ? "inline " : "object ");
    if (!FObjectName.empty()) {
      WriteStr(FObjectName);
      WriteStr(": ");
    }
    WriteStr(className);
    // For example "object Button1: TButton [2]"; an object without a name gives just "object
    // TButton".
    if (childPosition) WriteStr(" [" + std::to_string(*childPosition) + "]");
    WriteStr("\r\n");
  }

  void ConvertObject() {
    TNestingGuard guard;
    // Objects, lists and collections all recurse, and each one holds a guard and calls
    // CheckNesting before reading anything.
    TValueReader::CheckNesting(guard);
    ConvertHeader();
    ++FLevel;
    while (!FReader.EndOfList()) ConvertProperty();
    FReader.ReadListEnd();
    while (!FReader.EndOfList()) ConvertObject();
    FReader.ReadListEnd();
    --FLevel;
    WriteIndent();
    WriteStr("end\r\n");
  }

  // Errors name the property being read: a collection item's own property
  // while in the item, the enclosing one again after it.
  void ConvertProperty() {
    WriteIndent();
    // std::exchange keeps the enclosing name, so a collection item's property replaces it only
    // while that item's value is read. When the value throws, the inner name stays in place for
    // the error message.
    std::string enclosing = std::exchange(FPropName, FReader.ReadStr());
    WriteStr(FPropName);
    WriteStr(" = ");
    ConvertValue();
    WriteStr("\r\n");
    FPropName = std::move(enclosing);
  }

  void ConvertValue() {
    // NextValue only looks at the tag. The float cases consume it with ReadValue before reading
    // the payload, while the integer, identifier and string readers take the tag themselves.
    uint8_t tag = FReader.NextValue();
    switch (tag) {
      case vaList: ConvertList(); return;
      case vaInt8:
      case vaInt16:
      case vaInt32:
      case vaInt64: WriteStr(std::to_string(FReader.ReadInt64())); return;
      case vaExtended:
        FReader.ReadValue();
        WriteStr(FloatToText(FReader.ReadExtendedPayload()));
        return;
      case vaSingle:
        FReader.ReadValue();
        // The suffixes s, d and c tell Single, Date and Currency apart from a plain Extended
        // value.
        WriteStr(FloatToText(FReader.ReadSinglePayload()) + "s");
        return;
      case vaDate:
        FReader.ReadValue();
        WriteStr(FloatToText(FReader.ReadDoublePayload()) + "d");
        return;
      case vaCurrency:
        FReader.ReadValue();
        WriteStr(std::to_string(FReader.ReadCurrencyPayload()) + "c");
        return;
      case vaNull:
      case vaIdent:
      case vaFalse:
      case vaTrue:
      case vaNil: WriteStr(FReader.ReadIdent()); return;
      case vaString:
      case vaLString: ConvertString(FReader.ReadString()); return;
      case vaWString:
      case vaUTF8String: ConvertWideString(FReader.ReadWideString()); return;
      case vaBinary: ConvertBinary(); return;
      case vaSet: ConvertSet(); return;
      case vaCollection: ConvertCollection(); return;
      default:
        // For example, tag 99 in Caption of Form1 gives "Error reading Form1.Caption: 99".
        throw EReadError("Error reading " + FObjectName + "." + FPropName + ": " + std::to_string(tag));
    }
  }

  void ConvertList() {
    TNestingGuard guard;
    TValueReader::CheckNesting(guard);
    FReader.ReadListBegin();
    WriteStr("(");
    ++FLevel;
    while (!FReader.EndOfList()) {
      // Each element goes on its own line, one level deeper; the closing parenthesis follows the
      // last element directly.
      NewLine();
      ConvertValue();
    }
    FReader.ReadListEnd();
    --FLevel;
    WriteStr(")");
  }

  // Strings are written in pieces: runs of plain characters between quotes
  // and "#code" for the others, at most 64 characters a line.
  template <typename TText, typename TIsPlain, typename TCutBefore>
  void ConvertPieces(const TText& text, TIsPlain isPlain, TCutBefore cutBefore) {
    // An empty string is written as ''.
    if (text.empty()) return WriteStr("''");
    ++FLevel;
    // Strings longer than 64 characters start on a new line after " = ".
    if (text.size() > LineLength) NewLine();
    size_t i = 0;
    size_t lineStart = 0;
    do {
      bool lineBreak = false;
      if (isPlain(text[i])) {
        size_t runStart = i;
        do ++i;
        while (i < text.size() && isPlain(text[i]) && i - lineStart < LineLength);
        if (i - lineStart >= LineLength) {
          lineBreak = true;
          // cutBefore may step back one position. When that empties the run, the guard below
          // writes nothing and the character starts the next line.
          i = cutBefore(i);
        }
        if (i > runStart) {
          WriteStr("'");
          for (size_t j = runStart; j < i; ++j) FText += char(text[j]);
          WriteStr("'");
        }
      } else {
        // Non-plain characters become codes: a quote is #39 and a tab is #9. In wide strings
        // anything above 127 is a code, so a non-ASCII unit is written as # followed by its
        // decimal value.
        WriteStr("#" + std::to_string(uint32_t(text[i])));
        ++i;
        // A code counts as one character toward the line limit.
        lineBreak = i - lineStart >= LineLength;
      }
      // A break after the last piece would leave a dangling " +", so it is written only while text
      // remains.
      if (lineBreak && i < text.size()) {
        WriteStr(" +");
        NewLine();
        lineStart = i;
      }
    } while (i < text.size());
    --FLevel;
  }

  void ConvertString(const std::string& text) {
    auto isPlain = [](char c) { return uint8_t(c) >= 32 && c != '\''; };
    // A cut never separates the two bytes of a GBK character.
    auto cutBefore = [&text](size_t i) { return GbkCharStart(text, i) == i ? i : i - 1; };
    // GbkCharStart(text, i) == i means a character begins at i; otherwise the cut moves back to
    // i-1.
    ConvertPieces(text, isPlain, cutBefore);
  }

  void ConvertWideString(const std::u16string& text) {
    auto isPlain = [](char16_t c) { return c >= 32 && c != u'\'' && c <= 127; };
    // Every plain wide unit is ASCII, so no cut position needs to move.
    ConvertPieces(text, isPlain, [](size_t i) { return i; });
  }

  void ConvertBinary() {
    std::vector<uint8_t> bytes = FReader.ReadBinary();
    static constexpr char Hex[] = "0123456789ABCDEF";
    WriteStr("{");
    ++FLevel;
    // Under 32 bytes fit on one line inside the braces. From 32 bytes on, every row of 32 starts
    // its own line, so 40 bytes give rows of 32 and 8.
    bool multiLine = bytes.size() >= BytesPerLine;
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (multiLine && i % BytesPerLine == 0) NewLine();
      FText += Hex[bytes[i] >> 4];
      FText += Hex[bytes[i] & 15];
    }
    --FLevel;
    WriteStr("}");
  }

  void ConvertSet() {
    WriteStr("[");
    std::vector<std::string> names = FReader.ReadSetNames();
    for (size_t i = 0; i < names.size(); ++i) WriteStr(i ? ", " + names[i] : names[i]);
    WriteStr("]");
  }

  void ConvertCollection() {
    TNestingGuard guard;
    TValueReader::CheckNesting(guard);
    FReader.CheckValue(vaCollection);
    WriteStr("<");
    ++FLevel;
    while (!FReader.EndOfList()) {
      NewLine();
      WriteStr("item");
      uint8_t next = FReader.NextValue();
      // The index is written only when an integer comes next, as in "item [3]".
      if (next == vaInt8 || next == vaInt16 || next == vaInt32) WriteStr(" [" + std::to_string(FReader.ReadInteger()) + "]");
      WriteStr("\r\n");
      FReader.ReadListBegin();
      ++FLevel;
      while (!FReader.EndOfList()) ConvertProperty();
      FReader.ReadListEnd();
      --FLevel;
      WriteIndent();
      // "end" has no line break; the next item's NewLine or the closing ">" follows it.
      WriteStr("end");
    }
    FReader.ReadListEnd();
    --FLevel;
    WriteStr(">");
  }

  TValueReader FReader;
  std::string FText;
  int FLevel = 0;
  std::string FObjectName;
  std::string FPropName;
};

}  // namespace

// The whole text is built in memory first and then written in one WriteBuffer call, which throws
// unless every byte is written.
void PropertyStreamToText(TStream& binary, TStream& text) {
  std::string converted = TBinaryToText(binary).Convert();
  text.WriteBuffer(converted.data(), int64_t(converted.size()));
}
