// The text form of a property stream converted into the binary form.
#include "platform/framework/Exceptions.h"
#include "platform/framework/streams/FloatText.h"
#include "platform/framework/streams/PropertyStream.h"
#include "platform/framework/streams/TextParser.h"
#include "platform/framework/streams/ValueWriter.h"

#include <limits>
#include <optional>

namespace {

class TTextToBinary {
public:
  TTextToBinary(TStream& text, TStream& binary) : FParser(text), FWriter(binary) {}

  // Output order is the signature, then the root object with its properties and, nested inside it,
  // its children.
  void Convert() {
    FWriter.WriteSignature();
    ConvertObject();
  }

private:
  void CheckNesting(const TNestingGuard& guard) {
    if (guard.TooDeep()) FParser.Error("Nesting too deep");
  }

  // This reads an optional [n] after a header or an item keyword; n must fit in 32 bits. Without
  // '[' nothing is consumed.
  std::optional<int32_t> ConvertOrderModifier() {
    if (FParser.Token() != '[') return std::nullopt;
    FParser.NextToken();
    FParser.CheckToken(toInteger);
    int64_t order = FParser.TokenInt();
    if (order < std::numeric_limits<int32_t>::min() || order > std::numeric_limits<int32_t>::max())
      FParser.Error("Invalid property value");
    FParser.NextToken();
    FParser.CheckToken(']');
    FParser.NextToken();
    return int32_t(order);
  }

  void ConvertHeader(uint8_t flags) {
    FParser.CheckToken(toSymbol);
    std::string className = FParser.TokenString();
    std::string objectName;
    // In Button1: TButton the first symbol is the object name and the second the class; a lone
    // symbol is a class with an empty object name.
    if (FParser.NextToken() == ':') {
      FParser.NextToken();
      FParser.CheckToken(toSymbol);
      objectName = className;
      className = FParser.TokenString();
      FParser.NextToken();
    }
    FWriter.WriteObjectHeader(flags, ConvertOrderModifier(), className, objectName);
  }

  // Property names are plain symbols, so only a child's keyword or END can end the property list.
  bool AtObjectEnd() const {
    return FParser.TokenSymbolIs("END") || FParser.TokenSymbolIs("OBJECT") || FParser.TokenSymbolIs("INHERITED") ||
           FParser.TokenSymbolIs("INLINE");
  }

  // The binary layout is header, properties, list end, child objects, list end. The guard counts
  // this frame, so text nested too deeply fails with "Nesting too deep" before it can exhaust the
  // stack.
  void ConvertObject() {
    TNestingGuard guard;
    CheckNesting(guard);
    uint8_t flags = 0;
    if (FParser.TokenSymbolIs("INHERITED"))
      flags = ffInherited;
    else if (FParser.TokenSymbolIs("INLINE"))
      flags = ffInline;
    else
      FParser.CheckTokenSymbol("OBJECT");
    FParser.NextToken();
    ConvertHeader(flags);
    while (!AtObjectEnd()) ConvertProperty();
    FWriter.WriteListEnd();
    while (!FParser.TokenSymbolIs("END")) ConvertObject();
    FWriter.WriteListEnd();
    FParser.NextToken();
  }

  // Identifiers joined by "." (blanks allowed around the dots); leaves the
  // token after them.
  std::string ReadDottedName() {
    FParser.CheckToken(toSymbol);
    std::string name = FParser.TokenString();
    while (FParser.NextToken() == '.') {
      FParser.NextToken();
      FParser.CheckToken(toSymbol);
      name += '.' + FParser.TokenString();
    }
    return name;
  }

  void ConvertProperty() {
    FWriter.WriteStr(ReadDottedName());
    FParser.CheckToken('=');
    FParser.NextToken();
    ConvertValue();
  }

  // A string and the strings joined to it by "+"; leaves the token after it.
  std::u16string CombineString() {
    std::u16string text = FParser.TokenWideString();
    while (FParser.NextToken() == '+') {
      FParser.NextToken();
      // Narrow and wide pieces may be joined; each is widened on its own, narrow ones from GBK.
      if (FParser.Token() != toWString) FParser.CheckToken(toString);
      text += FParser.TokenWideString();
    }
    return text;
  }

  void ConvertValue() {
    TNestingGuard guard;
    CheckNesting(guard);
    // Strings and dotted names have already moved past their last token and return. The other
    // cases leave their last token current, and the NextToken below consumes it.
    switch (FParser.Token()) {
      case toString:
      case toWString: FWriter.WriteWideString(CombineString()); return;
      case toSymbol: FWriter.WriteIdent(ReadDottedName()); return;
      case toInteger: FWriter.WriteInteger(FParser.TokenInt()); break;
      case toFloat: ConvertFloat(); break;
      case '[': ConvertSet(); break;
      case '(': ConvertList(); break;
      case '{': FWriter.WriteBinary(FParser.HexToBinary()); break;
      case '<': ConvertCollection(); break;
      default: FParser.Error("Invalid property value");
    }
    FParser.NextToken();
  }

  // Each kind is rounded once, straight from the decimal text.
  void ConvertFloat() {
    std::string_view number = FParser.TokenFloatText();
    // With no suffix the number takes the 80-bit extended form; 'c' is currency, and 'd' is a date
    // stored as a double.
    switch (FParser.FloatType()) {
      case 's': FWriter.WriteSingle(ValidNumber(TextToSingle(number))); return;
      case 'd': FWriter.WriteDate(ValidNumber(TextToDouble(number))); return;
      case 'c': FWriter.WriteCurrency(ValidNumber(TextToCurrency(number))); return;
      default: FWriter.WriteExtended(ValidNumber(TextToExtended(number))); return;
    }
  }

  template <typename T>
  T ValidNumber(const std::optional<T>& value) const {
    // Text the conversion cannot read becomes "Invalid property value" with the line number.
    if (!value) FParser.Error("Invalid property value");
    return *value;
  }

  void ConvertSet() {
    FParser.NextToken();
    std::vector<std::string> members;
    if (FParser.Token() != ']') {
      while (true) {
        // Members may be identifiers or integers, kept as their text; [] gives an empty set. ']'
        // stays current.
        if (FParser.Token() != toInteger) FParser.CheckToken(toSymbol);
        members.push_back(FParser.TokenString());
        if (FParser.NextToken() == ']') break;
        FParser.CheckToken(',');
        FParser.NextToken();
      }
    }
    FWriter.WriteSet(std::vector<std::string_view>(members.begin(), members.end()));
  }

  void ConvertList() {
    FParser.NextToken();
    FWriter.WriteListBegin();
    while (FParser.Token() != ')') ConvertValue();
    FWriter.WriteListEnd();
  }

  void ConvertCollection() {
    FParser.NextToken();
    FWriter.WriteValue(vaCollection);
    while (FParser.Token() != '>') {
      // Each item is the word item, then an optional [n] written as an integer before the item's
      // list, then properties up to end.
      FParser.CheckTokenSymbol("item");
      FParser.NextToken();
      if (auto order = ConvertOrderModifier()) FWriter.WriteInteger(*order);
      FWriter.WriteListBegin();
      while (!FParser.TokenSymbolIs("end")) ConvertProperty();
      FWriter.WriteListEnd();
      FParser.NextToken();
    }
    FWriter.WriteListEnd();
  }

  TParser FParser;
  TValueWriter FWriter;
};

}  // namespace

void TextToPropertyStream(TStream& text, TStream& binary) { TTextToBinary(text, binary).Convert(); }
