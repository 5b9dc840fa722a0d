/*
 * Tests the text-to-binary property-stream converter and its reverse against exact bytes. Most
 * checks go through shared helpers: TextToBinary converts text, ValueBytes isolates the value
 * bytes of a one-property object, and BinaryToText must reproduce CR LF text exactly. Each case
 * therefore pins both the encoding chosen for a value and the formatting written back. Error tests
 * catch EParserError on the text side or EReadError on the binary side and compare the message,
 * which for text includes a line number. BinaryFormTest builds a stream with TValueWriter so that
 * every value kind crosses the converter both ways.
 */
#include "StreamBytes.h"

#include "platform/framework/Exceptions.h"
#include "platform/framework/streams/ValueWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns the whole converted stream, header and trailing zero bytes included, unlike ValueBytes.
std::string ConvertValue(std::string_view value) { return TextToBinary(OnePropertyText(value)); }

// Only EReadError is caught; any other exception passes through and fails the test.
std::string ReadError(std::string_view binary) {
  try {
    BinaryToText(binary);
  } catch (const EReadError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace

TEST(TextFormTest, TheFrameObjectConvertsToItsExactBytesAndBack) {
  // The text is already in the writer's own form, with two-space indent and CR LF endings, so the
  // conversion back must match it byte for byte.
  std::string text = CrLfLines({"object Frame: TLuBitmapObject", "  Color = clBtnFace", "end"});
  std::string binary = TextToBinary(text);
  // An identifier value is the byte 7 followed by the name as a short string.
  EXPECT_EQ(binary, "TPF0" + ShortStr("TLuBitmapObject") + ShortStr("Frame") + ShortStr("Color") + "\x07" +
                        ShortStr("clBtnFace") + std::string(2, '\0'));
  EXPECT_EQ(BinaryToText(binary), text);
}

TEST(TextFormTest, AHeaderWithAClassAloneHasAnEmptyName) {
  // With no colon, the one word is taken as the class name and the object name is an empty short
  // string.
  std::string binary = TextToBinary("object TLuBitmapObject\nend");
  EXPECT_EQ(binary, ObjectStream("TLuBitmapObject", "", ""));
  EXPECT_EQ(BinaryToText(binary), CrLfLines({"object TLuBitmapObject", "end"}));
}

TEST(TextFormTest, IntegersTakeTheSmallestTag) {
  struct TCase {
    const char* Text;
    std::string Bytes;
  };
  // Each integer takes the narrowest signed width: 127 fits one byte (tag 2), while 128 needs two
  // bytes stored little-endian (tag 3, then 128 0). -129 is two bytes, 0x7F 0xFF. 32768 is too big
  // for 16 bits, so it takes four. 2147483648 is beyond 32 bits and takes tag 19 with eight bytes.
  // $FF is 255 and needs two bytes; $FFFFFFFFFFFFFFFF is read as the 64-bit value -1 and fits one
  // byte.
  const TCase cases[] = {
      {"200", Bytes({3, 200, 0})},
      {"-5", Bytes({2, 0xFB})},
      {"100000", Bytes({4, 0xA0, 0x86, 0x01, 0x00})},
      {"127", Bytes({2, 127})},
      {"128", Bytes({3, 128, 0})},
      {"-128", Bytes({2, 0x80})},
      {"-129", Bytes({3, 0x7F, 0xFF})},
      {"32768", Bytes({4, 0x00, 0x80, 0, 0})},
      {"-2147483648", Bytes({4, 0, 0, 0, 0x80})},
      {"2147483648", Bytes({19, 0, 0, 0, 0x80, 0, 0, 0, 0})},
      {"$FF", Bytes({3, 0xFF, 0})},
      {"$FFFFFFFFFFFFFFFF", Bytes({2, 0xFF})},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ValueBytes(c.Text), c.Bytes) << c.Text;
    std::string back = BinaryToText(ConvertValue(c.Text));
    // Hex inputs are checked one way only; the text written back for them is not compared.
    if (c.Text[0] != '$') {
      EXPECT_NE(back.find(std::string("P = ") + c.Text + "\r\n"), std::string::npos) << back;
    }
  }
}

TEST(TextFormTest, IdentifiersKeepTheirCaseExceptTheFourNamedValues) {
  struct TCase {
    const char* Text;
    std::string Bytes;
    const char* Back;
  };
  // True, False, nil and Null become single-byte tags of their own and come back in one fixed
  // spelling. Every other identifier keeps its case, and spaces or line breaks around a dot are
  // dropped from dotted names.
  const TCase cases[] = {
      {"TRUE", Bytes({9}), "True"},
      {"false", Bytes({8}), "False"},
      {"NIL", Bytes({13}), "nil"},
      {"null", Bytes({0}), "Null"},
      {"clBtnFace", "\x07" + ShortStr("clBtnFace"), "clBtnFace"},
      {"Form1.Button1", "\x07" + ShortStr("Form1.Button1"), "Form1.Button1"},
      {"A . B", "\x07" + ShortStr("A.B"), "A.B"},
      {"Form1.\n   Button1", "\x07" + ShortStr("Form1.Button1"), "Form1.Button1"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ValueBytes(c.Text), c.Bytes) << c.Text;
    EXPECT_NE(BinaryToText(ConvertValue(c.Text)).find(std::string("P = ") + c.Back + "\r\n"), std::string::npos);
  }
}

TEST(TextFormTest, StringsTakeTheTagTheirTextNeeds) {
  struct TCase {
    std::string Text;
    std::string Bytes;
  };
  std::string ascii300(300, 'x');
  // ASCII text up to 255 bytes uses tag 6 with a one-byte length; 300 bytes switches to tag 12
  // with a 4-byte length (0x012C is 300). A #code above ASCII, or an empty string, gives tag 18
  // with a count of UTF-16 units. Quoted text mixed with such a code gives tag 20, whose length 5
  // counts UTF-8 bytes. #233 also goes to tag 18, even though it fits in one byte.
  const TCase cases[] = {
      {"'abc'", Bytes({6, 3}) + "abc"},
      {"'" + ascii300 + "'", Bytes({12, 0x2C, 0x01, 0, 0}) + ascii300},
      {"''", Bytes({18, 0, 0, 0, 0})},
      {"#20013", Bytes({18, 1, 0, 0, 0, 0x2D, 0x4E})},
      {"'ab'#20013", Bytes({20, 5, 0, 0, 0}) + "ab\xE4\xB8\xAD"},
      {"'\xD6\xD0'", Bytes({18, 1, 0, 0, 0, 0x2D, 0x4E})},  // GBK for U+4E2D, widened
      {"'a'#13#10'b'", Bytes({6, 4}) + "a\r\nb"},
      {"'x' + 'y' +\n 'z'", Bytes({6, 3}) + "xyz"},
      {"#233", Bytes({18, 1, 0, 0, 0, 0xE9, 0})},
  };
  for (const TCase& c : cases) EXPECT_EQ(ValueBytes(c.Text), c.Bytes) << c.Text;
}

TEST(TextFormTest, QuotedQuotesAreOneQuoteAndComeBackAsAControlPiece) {
  // A doubled quote inside quotes is one quote character. The writer writes it back as a #39
  // piece, and text already written that way converts back unchanged.
  EXPECT_EQ(ValueBytes("'It''s'"), Bytes({6, 4}) + "It's");
  std::string text = CrLfLines({"object A: TX", "  Font.Name = 'It'#39's'", "end"});
  EXPECT_EQ(BinaryToText(TextToBinary(CrLfLines({"object A: TX", "  Font.Name = 'It''s'", "end"}))), text);
  EXPECT_EQ(BinaryToText(TextToBinary(text)), text);
}

TEST(TextFormTest, LongStringsStartOnTheNextLineInPiecesOf64) {
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += char('0' + i % 10);
  // The 100-byte value is a single tag 6 string in binary. In text it starts on its own line,
  // indented four spaces, as a 64-byte piece and a 36-byte piece joined by +.
  std::string text = CrLfLines({"object A: TX", "  Hint = ", "    '" + hundred.substr(0, 64) + "' +",
                                "    '" + hundred.substr(64) + "'", "end"});
  std::string binary = TextToBinary(text);
  EXPECT_EQ(binary, ObjectStream("TX", "A", ShortStr("Hint") + Bytes({6, 100}) + hundred));
  EXPECT_EQ(BinaryToText(binary), text);
}

TEST(TextFormTest, StringPiecesCountControlCharactersAndNeverSplitAGbkCharacter) {
  // 63 ASCII bytes then a GBK character: the cut after 64 bytes moves back one byte.
  std::string gbk = std::string(63, 'a') + "\xD6\xD0" + "b";
  // The binary is built directly, so only the writer's splitting is tested here: 66 bytes in all.
  std::string binary = ObjectStream("TX", "A", ShortStr("S") + Bytes({6, int(gbk.size())}) + gbk);
  EXPECT_EQ(BinaryToText(binary), CrLfLines({"object A: TX", "  S = ", "    '" + std::string(63, 'a') + "' +",
                                             "    '\xD6\xD0" "b'", "end"}));
  // Control pieces count as one character each.
  std::string controls = std::string(62, 'c') + "\t\tdd";
  // The 62 letters and two tabs count as 64 units, so the cut comes after the #9#9 pieces and dd
  // starts the next piece.
  binary = ObjectStream("TX", "A", ShortStr("S") + Bytes({6, int(controls.size())}) + controls);
  EXPECT_EQ(BinaryToText(binary), CrLfLines({"object A: TX", "  S = ", "    '" + std::string(62, 'c') + "'#9#9 +",
                                             "    'dd'", "end"}));
}

TEST(TextFormTest, WideStringsWriteNonAsciiUnitsAsCodes) {
  std::string text = CrLfLines({"object A: TX", "  Caption = 'Kelvaro'#36716#25442'!'", "end"});
  // A string that mixes ASCII with codes above 255 is stored as vaUTF8String. It comes back as
  // quoted runs with #codes between them; a string made only of codes comes back with no quotes at
  // all.
  EXPECT_EQ(ValueBytes("'Kelvaro'#36716#25442'!'")[0], char(vaUTF8String));
  EXPECT_EQ(BinaryToText(TextToBinary(text)), text);
  std::string allWide = CrLfLines({"object A: TX", "  Caption = #36716#25442", "end"});
  EXPECT_EQ(BinaryToText(TextToBinary(allWide)), allWide);
}

TEST(TextFormTest, SetsHoldMemberNames) {
  // A set is tag 11, each member as a short string, then a 0 byte. Members are not checked, so 1
  // and $2 are kept as written text.
  EXPECT_EQ(ValueBytes("[fsBold, fsItalic]"), Bytes({11}) + ShortStr("fsBold") + ShortStr("fsItalic") + '\0');
  EXPECT_EQ(ValueBytes("[]"), Bytes({11, 0}));
  EXPECT_EQ(ValueBytes("[1,$2]"), Bytes({11}) + ShortStr("1") + ShortStr("$2") + '\0');
  std::string text = CrLfLines({"object A: TX", "  Font.Style = [fsBold, fsItalic]", "  Options = []", "end"});
  EXPECT_EQ(BinaryToText(TextToBinary(text)), text);
}

TEST(TextFormTest, FloatsKeepTheirKind) {
  struct TCase {
    const char* Text;
    std::string Bytes;
    const char* Back;
  };
  // Without a suffix a float is a 10-byte value under tag 5; s gives a 4-byte single (tag 15), and
  // d gives 8 bytes (tag 17) that come back with a lowercase d. c gives tag 16 with 8 integer
  // bytes: 12c stores 12, and -3.5c stores -4 and comes back as -4c. 9007199254740993 is 2^53+1,
  // which a double cannot hold, yet it is stored exactly. The cases with no bytes check only the
  // text written back: 0.00001 turns to exponent form, while 0.0001 stays plain.
  const TCase cases[] = {
      {"1.5", Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F}), "1.5"},
      {"-0.25", Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFD, 0xBF}), "-0.25"},
      {"1.5s", Bytes({15, 0, 0, 0xC0, 0x3F}), "1.5s"},
      {"2D", Bytes({17, 0, 0, 0, 0, 0, 0, 0, 0x40}), "2d"},
      {"12c", Bytes({16, 12, 0, 0, 0, 0, 0, 0, 0}), "12c"},
      {"-3.5c", Bytes({16, 0xFC, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), "-4c"},
      {"9007199254740993c", Bytes({16, 1, 0, 0, 0, 0, 0, 0x20, 0}), "9007199254740993c"},
      {"1E20", Bytes({5, 0, 0, 0x62, 0xAC, 0xC5, 0xEB, 0x78, 0xAD, 0x41, 0x40}), "1E20"},
      {"0.00001", {}, "1E-5"},
      {"0.0001", {}, "0.0001"},
      {"1e-300", {}, "1E-300"},
  };
  for (const TCase& c : cases) {
    // An empty expected value means only the text written back is checked for that case.
    if (!c.Bytes.empty()) {
      EXPECT_EQ(ValueBytes(c.Text), c.Bytes) << c.Text;
    }
    std::string back = BinaryToText(ConvertValue(c.Text));
    EXPECT_NE(back.find(std::string("P = ") + c.Back + "\r\n"), std::string::npos) << c.Text << " gave " << back;
  }
}

TEST(TextFormTest, BinaryValuesAreHexPairs) {
  // Binary data is tag 10, a 4-byte count, then the bytes; line breaks and spaces between hex
  // digits are skipped. An odd digit count, a non-hex digit or a missing closing brace each fail
  // on the line of the value.
  EXPECT_EQ(ValueBytes("{0A0B\n 0C}"), Bytes({10, 3, 0, 0, 0, 0x0A, 0x0B, 0x0C}));
  EXPECT_EQ(ValueBytes("{}"), Bytes({10, 0, 0, 0, 0}));
  EXPECT_EQ(ParserError("object A: TX\n P = {ABC}\nend"), "Invalid binary value on line 2");
  EXPECT_EQ(ParserError("object A: TX\n P = {AZ}\nend"), "Invalid binary value on line 2");
  EXPECT_EQ(ParserError("object A: TX\n P = {AB"), "Invalid binary value on line 2");

  // Three bytes stay on the property line. 32 and 34 bytes both open a brace line and continue on
  // the next lines, with at most 64 digits per line.
  std::string shortData = CrLfLines({"object A: TX", "  Data = {0102FF}", "end"});
  EXPECT_EQ(BinaryToText(TextToBinary(shortData)), shortData);
  std::string digits32(64, '7');
  std::string longData = CrLfLines({"object A: TX", "  Data = {", "    " + digits32, "    ABCD}", "end"});
  EXPECT_EQ(BinaryToText(TextToBinary(longData)), longData);
  std::string exactly32 = CrLfLines({"object A: TX", "  Data = {", "    " + digits32 + "}", "end"});
  EXPECT_EQ(BinaryToText(TextToBinary(exactly32)), exactly32);
}

TEST(TextFormTest, NestedObjectsListsAndCollectionsRoundTripExactly) {
  // This covers nested lists with nil, collections with an item index [3], an empty collection and
  // an empty list, inline, inherited and plain children, a child position [2], and a header with a
  // class alone.
  std::string text = CrLfLines({
      "object Form1: TForm1",
      "  Left = 226",
      "  Caption = 'Kelvaro1.1'",
      "  Lines.Strings = (",
      "    'first'",
      "    ''",
      "    (",
      "      1",
      "      nil))",
      "  Skins = <",
      "    item",
      "      Tag = 1",
      "      Name = 'a'",
      "    end",
      "    item [3]",
      "    end>",
      "  Empty = <>",
      "  Nothing = ()",
      "  inline Frame1: TFrame1",
      "    Align = alClient",
      "    object Panel1: TPanel [2]",
      "      Width = 10",
      "    end",
      "  end",
      "  inherited Button1: TButton",
      "  end",
      "  object TTimer",
      "  end",
      "end",
  });
  std::string binary = TextToBinary(text);
  EXPECT_EQ(BinaryToText(binary), text);
  // Both directions are checked, so neither the text nor the binary form may drift after a full
  // round trip.
  EXPECT_EQ(TextToBinary(BinaryToText(binary)), binary);
}

TEST(TextFormTest, PrefixesCarryTheFlagsAndTheChildPosition) {
  std::string binary = TextToBinary("inline A: TX [2]\nend");
  // inline with a position writes a prefix byte followed by position bytes before the class name;
  // inherited alone writes one prefix byte.
  EXPECT_EQ(binary, "TPF0" + Bytes({0xF6, 2, 2}) + ShortStr("TX") + ShortStr("A") + std::string(2, '\0'));
  EXPECT_EQ(TextToBinary("inherited A: TX\nend"), "TPF0" + Bytes({0xF1}) + ShortStr("TX") + ShortStr("A") + std::string(2, '\0'));
  // A different prefix byte from the one written for inherited still reads back as an inherited
  // header.
  EXPECT_EQ(BinaryToText("TPF0" + Bytes({0xF5}) + ShortStr("TX") + ShortStr("A") + std::string(2, '\0')),
            CrLfLines({"inherited A: TX", "end"}));
}

TEST(TextFormTest, ClassNamesThatWouldReadAsAPrefixGetAnEmptyPrefix) {
  // A length byte of 250 would itself be taken for a prefix, so an empty 0xF0 prefix is written
  // first to keep the class name readable.
  std::string longName(250, 'C');
  std::string text = CrLfLines({"object A: " + longName, "end"});
  std::string binary = TextToBinary(text);
  EXPECT_EQ(binary, "TPF0" + Bytes({0xF0}) + ShortStr(longName) + ShortStr("A") + std::string(2, '\0'));
  EXPECT_EQ(BinaryToText(binary), text);
  // A 300-character class name is cut to 255 bytes, the most a short string holds, and still gets
  // the empty prefix.
  std::string truncated = TextToBinary("object " + std::string(300, 'C') + "\nend");
  EXPECT_EQ(truncated, "TPF0" + Bytes({0xF0}) + ShortStr(std::string(255, 'C')) + ShortStr("") + std::string(2, '\0'));
}

TEST(TextFormTest, KeywordsAndIdentifiersIgnoreLetterCase) {
  // Keywords and True are accepted in any case; the writer writes them back in its fixed spelling.
  std::string binary = TextToBinary("OBJECT A: TX\n  Masked = TRUE\n  Inline B: TY\n  END\nEnd");
  EXPECT_EQ(BinaryToText(binary), CrLfLines({"object A: TX", "  Masked = True", "  inline B: TY", "  end", "end"}));
}

TEST(TextFormTest, TextErrorsNameTheLine) {
  struct TCase {
    std::string Text;
    const char* Message;
  };
  const TCase cases[] = {
      {"object A: TX\n  Color clRed\nend", "''='' expected on line 2"},
      {"objekt A: TX\nend", "OBJECT expected on line 1"},
      {"object A: TX\n  S = 'open\nend", "Invalid string constant on line 2"},
      {"object A: TX\n  S = 'open", "Invalid string constant on line 2"},
      {"object A: TX\n  S = 'a' + 5\nend", "String expected on line 2"},
      {"object A: TX [x]\nend", "Number expected on line 1"},
      {"object A: 5\nend", "Identifier expected on line 1"},
      {"object A: TX\n  5 = 1\nend", "Identifier expected on line 2"},
      {"object A: TX\n  P = =\nend", "Invalid property value on line 2"},
      {"object A: TX\n  P =\nend", "Identifier expected on line 3"},
      {"object A: TX\n  P = )\nend", "Invalid property value on line 2"},
      {"object A: TX\n  P = <\n  thing\n  >\nend", "item expected on line 3"},
      {"object A: TX\n  P = [a b]\nend", "'','' expected on line 2"},
      {"object A: TX\n  P = 1.2.3\nend", "Invalid property value on line 2"},
      {"object A: TX\n  P = -\nend", "Invalid property value on line 2"},
      {"object A: TX\n  P = 1e300s\nend", "Invalid property value on line 2"},
      {"object A: TX\n  P = 99999999999999999999\nend", "Invalid property value on line 2"},
      {"object A: TX\n  P = #70000\nend", "Invalid string constant on line 2"},
      {"object A: TX\n  P = #\nend", "Invalid string constant on line 2"},
      {"object A: TX\n  P = 'a'#\nend", "Invalid string constant on line 2"},
      {"object A: TX\n  P = #'a'\nend", "Invalid string constant on line 2"},
      {"object A: TX\n  P = Form1. 5\nend", "Identifier expected on line 2"},
      {"object A: TX\n  P = Form1.\n", "Identifier expected on line 3"},
      {"object A: TX\n  P = 1\n", "Identifier expected on line 3"},
      {"object A: TX\n  object B: TY\n  end\n", "OBJECT expected on line 4"},
      {"", "OBJECT expected on line 1"},
  };
  for (const TCase& c : cases) EXPECT_EQ(ParserError(c.Text), c.Message) << c.Text;
}

TEST(TextFormTest, EveryLineMustFitTheReadingBuffer) {
  std::string fits = "object A: TX\n  S = '" + std::string(4000, 'x') + "'\nend\n";
  // A 4000-byte line converts; 4000 is 0x0FA0, which is why the length bytes are A0 0F. A
  // 5000-byte line is refused. The 500 short lines pass because the limit applies to each line,
  // not to the whole text.
  EXPECT_EQ(TextToBinary(fits), ObjectStream("TX", "A", ShortStr("S") + Bytes({12, 0xA0, 0x0F, 0, 0}) + std::string(4000, 'x')));
  std::string tooLong = "object A: TX\n  S = '" + std::string(5000, 'x') + "'\nend\n";
  EXPECT_EQ(ParserError(tooLong), "Line too long on line 2");
  std::string manyLines = "object A: TX\r\n";
  for (int i = 0; i < 500; ++i) manyLines += "  P" + std::to_string(i) + " = 'some text for line " + std::to_string(i) + "'\r\n";
  manyLines += "end\r\n";
  EXPECT_EQ(BinaryToText(TextToBinary(manyLines)), manyLines);
}

TEST(TextFormTest, AZeroByteEndsTheText) {
  // Everything after the zero byte is ignored, so the object ends at end.
  std::string text = std::string("object A: TX\nend\0garbage", 24);
  EXPECT_EQ(TextToBinary(text), ObjectStream("TX", "A", ""));
  // A zero byte inside a string also ends the text, which leaves the string unterminated.
  EXPECT_EQ(ParserError(std::string("object A: TX\n  S = 'a\0b'\nend", 28)), "Invalid string constant on line 2");
}

TEST(TextFormTest, ConversionLeavesTheTextAtTheNextObject) {
  TStringStream text("object A: TX\nend\nobject B: TY\nend\n");
  TMemoryStream first;
  TMemoryStream second;
  // Each call converts exactly one object and leaves the stream at the start of the next one, so
  // the second call reads B.
  TextToPropertyStream(text, first);
  TextToPropertyStream(text, second);
  EXPECT_EQ(BinaryToText(std::string(first.Bytes().begin(), first.Bytes().end())), CrLfLines({"object A: TX", "end"}));
  EXPECT_EQ(BinaryToText(std::string(second.Bytes().begin(), second.Bytes().end())), CrLfLines({"object B: TY", "end"}));
}

TEST(TextFormTest, DeepNestingIsRefusedInsteadOfExhaustingTheStack) {
  // 1000 opening parentheses are refused with a nesting error instead of being followed
  // recursively.
  std::string text = "object A: TX\n  P = " + std::string(1000, '(') + "\nend";
  EXPECT_EQ(ParserError(text), "Nesting too deep on line 2");
  // The binary reader likewise refuses 100000 nested list tags.
  std::string binary = "TPF0" + ShortStr("TX") + ShortStr("A") + ShortStr("P") + std::string(100000, char(vaList));
  EXPECT_EQ(ReadError(binary), "Nesting too deep");
}

TEST(BinaryFormTest, BinaryErrorsAreReadErrors) {
  struct TCase {
    std::string Binary;
    const char* Message;
  };
  std::string header = "TPF0" + ShortStr("TX") + ShortStr("Frame");
  // A wrong signature, or a stream too short for one, gives "Invalid stream format". An unknown
  // tag names the object and property and gives the tag in decimal. Inside a collection item the
  // error names the item's property; after the item closes it names the enclosing one. A length
  // larger than the bytes left, or a header with nothing after it, gives "Stream read error". A
  // position whose tag is the string tag 6 is an invalid property value.
  const TCase cases[] = {
      {"TPF1" + ShortStr("TX") + ShortStr("A") + std::string(2, '\0'), "Invalid stream format"},
      {"TP", "Invalid stream format"},
      {header + ShortStr("Color") + Bytes({21}), "Error reading Frame.Color: 21"},
      {header + ShortStr("Color") + Bytes({0xF0}), "Error reading Frame.Color: 240"},
      // Inside a collection item its own property is being read, after it the enclosing one again.
      {header + ShortStr("P") + Bytes({14, 1}) + ShortStr("Q") + Bytes({21}), "Error reading Frame.Q: 21"},
      {header + ShortStr("P") + Bytes({1, 14, 1}) + ShortStr("Q") + Bytes({2, 1, 0, 0, 21}), "Error reading Frame.P: 21"},
      {header + ShortStr("Color") + Bytes({4, 1, 2}), "Stream read error"},
      {header + ShortStr("Hint") + Bytes({12, 0xFF, 0xFF, 0xFF, 0x7F}) + "abc", "Stream read error"},
      {header + ShortStr("Hint") + Bytes({18, 0xFF, 0xFF, 0xFF, 0xFF}), "Stream read error"},
      {header + ShortStr("Data") + Bytes({10, 0, 0, 0, 0x40}) + "ab", "Stream read error"},
      {header + ShortStr("Hint") + Bytes({6, 10}) + "short", "Stream read error"},
      {header, "Stream read error"},
      {"TPF0" + Bytes({0xF2, 6}) + ShortStr("TX"), "Invalid property value"},
  };
  for (const TCase& c : cases) EXPECT_EQ(ReadError(c.Binary), c.Message);
}

TEST(BinaryFormTest, EveryValueTagConvertsToTextAndBack) {
  TStringStream binary;
  // Values are written through TValueWriter, so the converter has to match the bytes the writer
  // itself produces.
  TValueWriter writer(binary);
  writer.WriteSignature();
  writer.WriteStr("TX");
  writer.WriteStr("A");
  auto property = [&](std::string_view name) { writer.WriteStr(name); };
  property("Null"); writer.WriteValue(vaNull);
  property("List"); writer.WriteListBegin(); writer.WriteInteger(1); writer.WriteListEnd();
  property("I8"); writer.WriteInteger(-1);
  property("I16"); writer.WriteInteger(1000);
  property("I32"); writer.WriteInteger(100000);
  property("Ext"); writer.WriteFloat(3.25);
  property("S"); writer.WriteString("short");
  property("Ident"); writer.WriteIdent("clRed");
  property("F"); writer.WriteBoolean(false);
  property("T"); writer.WriteBoolean(true);
  property("Bin"); writer.WriteBinary(std::vector<uint8_t>{0x00, 0xFF});
  property("Set"); writer.WriteSet({"a", "b"});
  // 300 bytes are written back as four 64-byte pieces and a 44-byte piece.
  property("LStr"); writer.WriteString(std::string(300, 'L'));
  property("NilValue"); writer.WriteIdent("nil");
  // The collection holds one item with no properties, which comes back as an empty item block.
  property("Coll"); writer.WriteValue(vaCollection); writer.WriteListBegin(); writer.WriteListEnd(); writer.WriteListEnd();
  property("Single"); writer.WriteSingle(0.5f);
  property("Currency"); writer.WriteCurrency(15000);
  property("Date"); writer.WriteDate(45000.5);
  property("Wide"); writer.WriteWideString(u"\u04D2");
  property("I64"); writer.WriteInteger(5000000000);
  property("Utf8"); writer.WriteWideString(u"a\u00E9");
  // These close the property list and the empty child list, the same two zero bytes that
  // ObjectStream appends.
  writer.WriteListEnd();
  writer.WriteListEnd();

  std::string bytes = binary.DataString();
  std::string text = BinaryToText(bytes);
  EXPECT_EQ(text, CrLfLines({
                      "object A: TX",
                      "  Null = Null",
                      "  List = (",
                      "    1)",
                      "  I8 = -1",
                      "  I16 = 1000",
                      "  I32 = 100000",
                      "  Ext = 3.25",
                      "  S = 'short'",
                      "  Ident = clRed",
                      "  F = False",
                      "  T = True",
                      "  Bin = {00FF}",
                      "  Set = [a, b]",
                      "  LStr = ",
                      "    '" + std::string(64, 'L') + "' +",
                      "    '" + std::string(64, 'L') + "' +",
                      "    '" + std::string(64, 'L') + "' +",
                      "    '" + std::string(64, 'L') + "' +",
                      "    '" + std::string(44, 'L') + "'",
                      "  NilValue = nil",
                      "  Coll = <",
                      "    item",
                      "    end>",
                      "  Single = 0.5s",
                      "  Currency = 15000c",
                      "  Date = 45000.5d",
                      "  Wide = #1234",
                      "  I64 = 5000000000",
                      "  Utf8 = 'a'#233",
                      "end",
                  }));
  // Converting the text back must give exactly the writer's bytes, so every tag survives the round
  // trip.
  EXPECT_EQ(TextToBinary(text), bytes);
}
