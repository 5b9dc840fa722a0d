/*
 * Turns UTF-16 text into positioned lines in stages. Prefix characters are read into code points
 * with underline marks, split into paragraphs at line breaks, optionally wrapped to the
 * rectangle's width, shortened by an ellipsis, then placed with whole-pixel advances and aligned
 * in the rectangle. Every stage measures with the same TAdvances, whose tab result depends on the
 * pen position, so each run is measured from its own left edge at 0.
 */
#include "platform/gfx/TextLayout.h"

#include "platform/gfx/TextFormat.h"
#include "platform/text/Utf16.h"

#include <algorithm>

namespace {

struct TLayoutChar {
  char32_t CodePoint = 0;
  bool Underlined = false;
};
using TCharRun = std::vector<TLayoutChar>;

constexpr int TAB_STOP_CHARS = 8;

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }
bool IsLineBreak(char32_t c) { return c == U'\r' || c == U'\n'; }

// Characters of scripts written without blanks between words: a line may
// break before or after any of them.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Whole-pixel advance of a character that starts `x` pixels into its line.
class TAdvances {
public:
  TAdvances(const TPlatformFont& font, bool expandTabs)
      : FFont(font), FTabWidth(expandTabs ? TAB_STOP_CHARS * std::max(1, font.Metrics().AveCharWidth) : 0) {}

  // A tab moves to the next multiple of the tab width. With an average character width of 7 the
  // stop is 56, so a tab at x = 10 advances 46 and one at x = 56 a full 56. Without DT_EXPANDTABS
  // the tab width is 0, and a tab falls to the control-character rule and takes no room.
  int operator()(char32_t c, int x) const {
    if (c == U'\t' && FTabWidth > 0) return FTabWidth - x % FTabWidth;
    return IsControlChar(c) ? 0 : FFont.Glyph(c).Advance;
  }
  int Width(const TCharRun& run) const {
    int x = 0;
    for (const TLayoutChar& c : run) x += (*this)(c.CodePoint, x);
    return x;
  }

private:
  const TPlatformFont& FFont;
  int FTabWidth;
};

TCharRun ReadChars(std::u16string_view text, unsigned format) {
  const bool prefixes = !(format & DT_NOPREFIX);
  const bool underline = !(format & DT_HIDEPREFIX);
  TCharRun chars;
  chars.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    TCodePoint cp = CodePointAt(text, pos);
    pos += cp.Length;
    if (!prefixes || cp.Value != U'&') {
      chars.push_back({cp.Value, false});
      continue;
    }
    if (pos >= text.size()) break;  // a lone '&' at the end
    // The character after '&' is marked underlined unless it is a second '&' or DT_HIDEPREFIX is
    // set, so "&&" gives one plain '&'.
    TCodePoint next = CodePointAt(text, pos);
    pos += next.Length;
    chars.push_back({next.Value, next.Value != U'&' && underline});
  }
  return chars;
}

std::vector<TCharRun> SplitParagraphs(const TCharRun& chars, unsigned format) {
  if (format & DT_SINGLELINE) return {chars};
  std::vector<TCharRun> paragraphs;
  size_t start = 0;
  for (size_t i = 0; i < chars.size(); ++i) {
    if (!IsLineBreak(chars[i].CodePoint)) continue;
    paragraphs.emplace_back(chars.begin() + start, chars.begin() + i);
    // CR LF counts as a single break, while a lone CR or LF each ends a paragraph, so "a\n\nb"
    // gives "a", "" and "b".
    if (chars[i].CodePoint == U'\r' && i + 1 < chars.size() && chars[i + 1].CodePoint == U'\n') ++i;
    start = i + 1;
  }
  // A break at the very end leaves start == size, so it adds no trailing paragraph; an empty text
  // yields no paragraphs at all.
  if (start < chars.size()) paragraphs.emplace_back(chars.begin() + start, chars.end());
  return paragraphs;
}

// Greedy wrapping: each line takes as much as fits and breaks at the latest
// opportunity before the character that overflows.
void Wrap(const TCharRun& paragraph, int width, bool breakWords, const TAdvances& advance,
          std::vector<TCharRun>& lines) {
  const size_t n = paragraph.size();
  size_t start = 0;
  do {
    size_t end = n, next = n;
    size_t breakEnd = 0, breakNext = 0;  // breakNext == 0: no opportunity yet
    int x = 0;
    for (size_t i = start; i < n; ++i) {
      const char32_t c = paragraph[i].CodePoint;
      // A break opportunity is recorded at each non-blank character. After a run of blanks, the
      // line ends before those blanks (breakEnd walks back over them) and the next line starts
      // here. Next to a CJK character both ends are the same index, so nothing is dropped.
      if (i > start && !IsBlank(c)) {
        const char32_t previous = paragraph[i - 1].CodePoint;
        if (IsBlank(previous)) {
          breakEnd = i - 1;
          while (breakEnd > start && IsBlank(paragraph[breakEnd - 1].CodePoint)) --breakEnd;
          breakNext = i;
        } else if (IsCjk(c) || IsCjk(previous)) {
          breakEnd = breakNext = i;
        }
      }
      const int a = advance(c, x);
      // Only a non-blank character after the first can overflow, so each line takes at least one
      // character and trailing blanks may hang past the width. For example, at 10 px per character
      // and width 30, "ab cd" records a break at 'c' (end 2, next 3); 'c' would reach 40, so the
      // result is "ab" and "cd".
      if (i > start && !IsBlank(c) && x + a > width) {
        if (breakNext != 0) {
          end = breakEnd;
          next = breakNext;
          break;
        }
        if (breakWords) {
          end = next = i;
          break;
        }
      }
      x += a;
    }
    // An empty paragraph runs the loop zero times with n == 0 and still adds one empty line.
    lines.emplace_back(paragraph.begin() + start, paragraph.begin() + end);
    start = next;
  } while (start < n);
}

// The longest prefix of `line` that fits in `width` together with `reserved`
// pixels after it.
size_t FittingPrefix(const TCharRun& line, int width, int reserved, const TAdvances& advance) {
  int x = 0;
  size_t count = 0;
  for (; count < line.size(); ++count) {
    int next = x + advance(line[count].CodePoint, x);
    if (next + reserved > width) break;
    x = next;
  }
  return count;
}

TCharRun EndEllipsis(TCharRun line, int width, const TAdvances& advance) {
  const TCharRun dots(3, {U'.', false});
  // If even the dots do not fit, the prefix is empty and the line becomes just "...", which is
  // wider than width.
  line.resize(FittingPrefix(line, width, advance.Width(dots), advance));
  line.insert(line.end(), dots.begin(), dots.end());
  return line;
}

// Keeps the part from the last path separator on and shortens what precedes it.
TCharRun PathEllipsis(const TCharRun& line, int width, const TAdvances& advance) {
  auto separator = std::find_if(line.rbegin(), line.rend(),
                                [](const TLayoutChar& c) { return c.CodePoint == U'\\' || c.CodePoint == U'/'; });
  if (separator == line.rend()) return EndEllipsis(line, width, advance);
  // separator.base() - 1 is the separator itself, so the tail keeps it: "C:\dir\file.txt" splits
  // into "C:\dir" and "\file.txt".
  TCharRun head(line.begin(), separator.base() - 1);
  TCharRun tail(separator.base() - 1, line.end());
  const TCharRun dots(3, {U'.', false});
  const int reserved = advance.Width(dots) + advance.Width(tail);
  // When the dots and tail alone are too wide, the head is dropped and "..." plus the tail is cut
  // from the end instead.
  if (reserved > width) {
    TCharRun shortened = dots;
    shortened.insert(shortened.end(), tail.begin(), tail.end());
    return EndEllipsis(shortened, width, advance);
  }
  head.resize(FittingPrefix(head, width, reserved, advance));
  head.insert(head.end(), dots.begin(), dots.end());
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TCharRun ApplyEllipsis(TCharRun line, int width, unsigned format, const TAdvances& advance) {
  if ((format & DT_CALCRECT) || advance.Width(line) <= width) return line;
  if (format & DT_PATH_ELLIPSIS) return PathEllipsis(line, width, advance);
  if (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) return EndEllipsis(std::move(line), width, advance);
  return line;
}

TTextLine Place(const TCharRun& run, const TAdvances& advance) {
  TTextLine line;
  line.Chars.reserve(run.size());
  int x = 0;
  for (const TLayoutChar& c : run) {
    int a = advance(c.CodePoint, x);
    line.Chars.push_back({c.CodePoint, x, a, c.Underlined});
    x += a;
  }
  line.Width = x;
  return line;
}

int LineLeft(int width, const TRect& r, unsigned format) {
  unsigned placement = format & (DT_CENTER | DT_RIGHT);
  if (placement == DT_LEFT && (format & DT_RTLREADING)) placement = DT_RIGHT;
  // The offset divides toward zero: a 61 px line in a 100 px rectangle starts 19 px in, and a 101
  // px line starts at r.Left, since -1 / 2 is 0.
  if (placement & DT_CENTER) return r.Left + (r.Width() - width) / 2;
  if (placement & DT_RIGHT) return r.Right - width;
  return r.Left;
}

int BlockTop(int lineHeight, const TRect& r, unsigned format) {
  if (!(format & DT_SINGLELINE) || (format & DT_CALCRECT)) return r.Top;
  if (format & DT_VCENTER) return r.Top + (r.Height() - lineHeight) / 2;
  if (format & DT_BOTTOM) return r.Bottom - lineHeight;
  return r.Top;
}

}  // namespace

TTextLayout LayOutText(std::u16string_view text, const TPlatformFont& font, const TRect& r, unsigned format) {
  const TAdvances advance(font, format & DT_EXPANDTABS);
  const bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
  std::vector<TCharRun> runs;
  for (const TCharRun& paragraph : SplitParagraphs(ReadChars(text, format), format)) {
    if (wrap)
      Wrap(paragraph, r.Width(), format & DT_EDITCONTROL, advance, runs);
    else
      runs.push_back(paragraph);
  }

  TTextLayout layout;
  layout.LineHeight = font.Metrics().Height() + ((format & DT_EXTERNALLEADING) ? font.Metrics().ExternalLeading : 0);
  layout.Height = int(runs.size()) * layout.LineHeight;
  const int top = BlockTop(layout.LineHeight, r, format);
  layout.Bottom = top + layout.Height;
  // The first line is always kept; after it, the first line ending below r.Bottom stops the
  // output. Height still counts every wrapped line, but Width counts only the kept ones.
  const bool hidePartialLines = (format & DT_EDITCONTROL) && !(format & DT_CALCRECT);
  for (size_t i = 0; i < runs.size(); ++i) {
    TTextLine line = Place(ApplyEllipsis(std::move(runs[i]), r.Width(), format, advance), advance);
    line.Top = top + int(i) * layout.LineHeight;
    if (hidePartialLines && i > 0 && line.Top + layout.LineHeight > r.Bottom) break;
    line.Left = LineLeft(line.Width, r, format);
    layout.Width = std::max(layout.Width, line.Width);
    layout.Lines.push_back(std::move(line));
  }
  return layout;
}

TTextLine LayOutRun(std::u16string_view text, const TPlatformFont& font) {
  return Place(ReadChars(text, DT_NOPREFIX), TAdvances(font, false));
}
