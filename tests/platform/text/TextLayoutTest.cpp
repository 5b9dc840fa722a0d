/*
 * Checks LayOutText, which turns text, a font, a rectangle and DT_ flags into lines of placed
 * characters, and LayOutRun, which gives the plain width of a run. Helpers rebuild each line's
 * text from its placed code points, so breaks, ellipses and prefixes can be compared as strings.
 * All expected positions come from Width and LineHeight of one font, not from fixed pixel counts.
 */
#include "ProjectFonts.h"

#include "platform/gfx/TextFormat.h"
#include "platform/gfx/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace std::string_literals;

namespace {

std::u32string LineText(const TTextLine& line) {
  std::u32string text;
  for (const TPlacedChar& c : line.Chars) text += c.CodePoint;
  return text;
}

std::vector<std::u32string> LineTexts(const TTextLayout& layout) {
  std::vector<std::u32string> texts;
  for (const TTextLine& line : layout.Lines) texts.push_back(LineText(line));
  return texts;
}

class TextLayoutTest : public testing::Test {
protected:
  HFONT Font = MakeFont("Arial", -13);
  int Width(std::u16string_view text) const { return LayOutRun(text, *Font).Width; }
  int LineHeight() const { return Font->Metrics().Height(); }
  TTextLayout LayOut(std::u16string_view text, TRect r, unsigned format) const {
    return LayOutText(text, *Font, r, format);
  }
};

enum class TX { Left, Centre, Right };
enum class TY { Top, Middle, Bottom };

TEST_F(TextLayoutTest, PlacementFlags) {
  // r is 201 by 101; odd sizes make the centring halves drop a remainder.
  const TRect r{10, 20, 211, 121};
  const int w = Width(u"Hello");
  const int h = LineHeight();
  struct {
    unsigned Format;
    TX X;
    TY Y;
  } cases[] = {
      {DT_SINGLELINE, TX::Left, TY::Top},
      {DT_CENTER | DT_SINGLELINE, TX::Centre, TY::Top},
      {DT_RIGHT | DT_SINGLELINE, TX::Right, TY::Top},
      {DT_VCENTER | DT_SINGLELINE, TX::Left, TY::Middle},
      {DT_BOTTOM | DT_SINGLELINE, TX::Left, TY::Bottom},
      {DT_CENTER | DT_VCENTER | DT_SINGLELINE, TX::Centre, TY::Middle},
      {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, TX::Right, TY::Bottom},
      {DT_VCENTER, TX::Left, TY::Top},  // vertical placement needs a single line
      {DT_BOTTOM | DT_WORDBREAK, TX::Left, TY::Top},
      {DT_RTLREADING | DT_SINGLELINE, TX::Right, TY::Top},
      {DT_RTLREADING | DT_RIGHT, TX::Right, TY::Top},
      {DT_RTLREADING | DT_CENTER, TX::Centre, TY::Top},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.Format);
    TTextLayout layout = LayOut(u"Hello", r, c.Format);
    ASSERT_EQ(layout.Lines.size(), 1u);
    // Centred, with w = 33: 10 + (201 - 33) / 2 = 94.
    const int left = c.X == TX::Left ? 10 : c.X == TX::Centre ? 10 + (201 - w) / 2 : 211 - w;
    // Middle, with h = 15: 20 + (101 - 15) / 2 = 63.
    const int top = c.Y == TY::Top ? 20 : c.Y == TY::Middle ? 20 + (101 - h) / 2 : 121 - h;
    EXPECT_EQ(layout.Lines[0].Left, left);
    EXPECT_EQ(layout.Lines[0].Top, top);
    EXPECT_EQ(layout.Lines[0].Width, w);
    EXPECT_EQ(layout.Bottom, top + h);
  }
}

TEST_F(TextLayoutTest, CentringTruncatesTowardZero) {
  const int w = Width(u"Hello");
  // narrow makes w - narrow odd: with w = 33 and narrow 4 the overflow is 29, so Left is -14, not
  // the -15 a floor would give.
  const int narrow = w % 2 == 0 ? 3 : 4;  // an odd overflow
  EXPECT_EQ(LayOut(u"Hello", TRect{0, 0, narrow, 20}, DT_CENTER | DT_SINGLELINE).Lines[0].Left, -((w - narrow) / 2));
}

TEST_F(TextLayoutTest, LineBreaks) {
  const TRect r{0, 0, 500, 500};
  struct {
    std::u16string Text;
    unsigned Format;
    std::vector<std::u32string> Lines;
  } cases[] = {
      {u"a\r\nb\nc\rd", 0, {U"a", U"b", U"c", U"d"}},
      {u"a\n\nb", 0, {U"a", U"", U"b"}},
      {u"a\r\n", 0, {U"a"}},
      {u"", 0, {}},
      {u"", DT_SINGLELINE, {U""}},
      {u"a\r\nb", DT_SINGLELINE, {U"a\r\nb"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Text));
    TTextLayout layout = LayOut(c.Text, r, c.Format);
    EXPECT_EQ(LineTexts(layout), c.Lines);
    EXPECT_EQ(layout.Height, int(c.Lines.size()) * LineHeight());
  }
  EXPECT_EQ(LayOut(u"a\r\nb", r, DT_SINGLELINE).Lines[0].Width, Width(u"ab")) << "line breaks take no room";
}

TEST_F(TextLayoutTest, WordBreak) {
  // Wide enough for either half plus 2 pixels, yet too narrow for three words, so the break must
  // fall after "quick".
  const int fits = std::max(Width(u"the quick"), Width(u"brown fox")) + 2;
  ASSERT_LT(fits, Width(u"the quick brown"));
  struct {
    std::u16string Text;
    int Width;
    unsigned Format;
    std::vector<std::u32string> Lines;
  } cases[] = {
      {u"the quick brown fox", fits, 0, {U"the quick", U"brown fox"}},
      {u"the quick   brown", fits, 0, {U"the quick", U"brown"}},  // blanks at a break go
      {u"the quick brown fox", fits, DT_SINGLELINE, {U"the quick brown fox"}},
      {u"abcdefghijklmnop", Width(u"abcde"), 0, {U"abcdefghijklmnop"}},  // a long word stays whole
      {u"abcdefghij", Width(u"abcde"), DT_EDITCONTROL, {U"abcde", U"fghij"}},
      {u"中文字符测试", Width(u"中文字"), 0, {U"中文字", U"符测试"}},
      {u"ab中文", Width(u"ab中"), 0, {U"ab中", U"文"}},
      {u"中ab", Width(u"中a"), 0, {U"中", U"ab"}},
      {u"one\r\ntwo three", Width(u"two "), 0, {U"one", U"two", U"three"}},
      {u"x", 0, 0, {U"x"}},  // at least one character per line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Text));
    TTextLayout layout = LayOut(c.Text, TRect{0, 0, c.Width, 500}, DT_WORDBREAK | c.Format);
    EXPECT_EQ(LineTexts(layout), c.Lines);
    // Lines stack by exactly one line height from the top.
    for (size_t i = 0; i < layout.Lines.size(); ++i) EXPECT_EQ(layout.Lines[i].Top, int(i) * LineHeight());
  }
}

TEST_F(TextLayoutTest, WrappedWidthIsTheWidestLine) {
  // The wrap width includes the space after "aaaa", but the line's own width leaves it out.
  TTextLayout layout = LayOut(u"aaaa bb", TRect{0, 0, Width(u"aaaa "), 100}, DT_WORDBREAK | DT_CENTER);
  ASSERT_EQ(layout.Lines.size(), 2u);
  EXPECT_EQ(layout.Width, Width(u"aaaa"));
  // The second line is centred within the rectangle's width, not the widest line's.
  EXPECT_EQ(layout.Lines[1].Left, (Width(u"aaaa ") - Width(u"bb")) / 2);
}

TEST_F(TextLayoutTest, EndEllipsis) {
  const std::u16string text = u"Hello wonderful world";
  const int full = Width(text);
  // Full, one pixel short, half, room for one letter plus dots, the dots alone, and 1 pixel.
  for (int width : {full, full - 1, full / 2, Width(u"H..."), Width(u"..."), 1}) {
    SCOPED_TRACE(width);
    TTextLayout layout = LayOut(text, TRect{0, 0, width, 20}, DT_SINGLELINE | DT_END_ELLIPSIS);
    std::u32string line = LineText(layout.Lines[0]);
    if (width >= full) {
      EXPECT_EQ(line, U"Hello wonderful world");
      continue;
    }
    ASSERT_GE(line.size(), 3u);
    EXPECT_EQ(line.substr(line.size() - 3), U"...");
    // What is kept before the dots must be the start of the text.
    EXPECT_EQ(U"Hello wonderful world"s.substr(0, line.size() - 3), line.substr(0, line.size() - 3));
    if (width < Width(u"...")) {
      EXPECT_EQ(line, U"...") << "nothing fits: the dots alone";
      continue;
    }
    EXPECT_LE(layout.Lines[0].Width, width);
    // Keeping one more character would not fit, so the cut is as late as it can be.
    EXPECT_GT(Width(text.substr(0, line.size() - 2) + u"..."), width) << "one more character would not fit";
  }
}

TEST_F(TextLayoutTest, EllipsisIsNotAppliedWhenMeasuring) {
  // With DT_CALCRECT the full width is reported and nothing is cut.
  TTextLayout layout = LayOut(u"Hello world", TRect{0, 0, 0, 0}, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
  EXPECT_EQ(layout.Width, Width(u"Hello world"));
}

TEST_F(TextLayoutTest, PathEllipsisKeepsTheFileName) {
  const std::u16string path = u"C:\\Program Files\\Kelvaro\\sound\\nei5.wav";
  // The width fits exactly the expected shortened form: the drive, part of the first folder, and
  // the whole file name.
  const int width = Width(u"C:\\Pro...\\nei5.wav");
  std::u32string line = LineText(LayOut(path, TRect{0, 0, width, 20}, DT_SINGLELINE | DT_PATH_ELLIPSIS).Lines[0]);
  EXPECT_EQ(line, U"C:\\Pro...\\nei5.wav");
  // Too narrow even for the file name: the end goes too.
  line = LineText(LayOut(path, TRect{0, 0, Width(u"...\\ne"), 20}, DT_SINGLELINE | DT_PATH_ELLIPSIS).Lines[0]);
  EXPECT_EQ(line.substr(line.size() - 3), U"...");
}

TEST_F(TextLayoutTest, Prefixes) {
  struct {
    std::u16string Text;
    unsigned Format;
    std::u32string Line;
    // "&&" gives a literal '&', a trailing '&' vanishes without underlining, and DT_HIDEPREFIX
    // strips the '&' but underlines nothing.
    std::vector<bool> Underlined;
  } cases[] = {
      {u"&File", 0, U"File", {true, false, false, false}},
      {u"Fi&le", 0, U"File", {false, false, true, false}},
      {u"a&&b", 0, U"a&b", {false, false, false}},
      {u"ab&", 0, U"ab", {false, false}},
      {u"&File", DT_NOPREFIX, U"&File", {false, false, false, false, false}},
      {u"&File", DT_HIDEPREFIX, U"File", {false, false, false, false}},
      {u"&中", 0, U"中", {true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Text));
    TTextLine line = LayOut(c.Text, TRect{0, 0, 300, 20}, DT_SINGLELINE | c.Format).Lines[0];
    EXPECT_EQ(LineText(line), c.Line);
    std::vector<bool> underlined;
    for (const TPlacedChar& ch : line.Chars) underlined.push_back(ch.Underlined);
    EXPECT_EQ(underlined, c.Underlined);
  }
}

TEST_F(TextLayoutTest, TabsExpandOnlyWhenAsked) {
  // Tab stops fall every 8 average character widths; 'b' is Chars[2] and lands on the first stop.
  const int stop = 8 * Font->Metrics().AveCharWidth;
  TTextLine expanded = LayOut(u"a\tb", TRect{0, 0, 500, 20}, DT_SINGLELINE | DT_EXPANDTABS).Lines[0];
  EXPECT_EQ(expanded.Chars[2].X, stop);
  TTextLine plain = LayOut(u"a\tb", TRect{0, 0, 500, 20}, DT_SINGLELINE).Lines[0];
  // Without DT_EXPANDTABS the tab takes no width.
  EXPECT_EQ(plain.Width, Width(u"ab"));
}

TEST_F(TextLayoutTest, LineSpacing) {
  const TRect r{0, 0, 500, 500};
  EXPECT_EQ(LayOut(u"a\nb", r, 0).Lines[1].Top, LineHeight());
  EXPECT_EQ(LayOut(u"a\nb", r, DT_EXTERNALLEADING).Lines[1].Top, LineHeight() + Font->Metrics().ExternalLeading);
}

TEST_F(TextLayoutTest, EditControlHidesAPartlyVisibleLastLine) {
  // Two and a half lines tall, so the third line is only partly visible.
  const TRect r{0, 0, 500, LineHeight() * 2 + LineHeight() / 2};
  EXPECT_EQ(LayOut(u"a\nb\nc", r, 0).Lines.size(), 3u);
  EXPECT_EQ(LayOut(u"a\nb\nc", r, DT_EDITCONTROL).Lines.size(), 2u);
  EXPECT_EQ(LayOut(u"a\nb\nc", TRect{0, 0, 500, 1}, DT_EDITCONTROL).Lines.size(), 1u) << "the first line always shows";
}

}  // namespace
