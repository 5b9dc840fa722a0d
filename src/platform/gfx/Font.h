// Fonts: TLogFont describes a font the way the window system does; a
// TPlatformFont is what it resolves to: FreeType faces found through
// fontconfig (the matched face first, fallback faces for characters it lacks,
// so Chinese renders in any font), integer pixel metrics and a cache of
// rendered glyphs. Fonts are immutable once made and are shared through
// HFONT: CreateFontIndirect gives equal descriptions the same font.
//
// Height follows the window system: negative = the em size in pixels (the
// character height), positive = the cell height (ascent + descent), zero = the
// default GUI font's height.
//
// All of this runs on the user-interface thread only.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class TPlatformFont;
using HFONT = std::shared_ptr<const TPlatformFont>;
class TFontFace;
struct TFontCandidate;

// Font weights.
enum : int {
  FW_DONTCARE = 0, FW_THIN = 100, FW_EXTRALIGHT = 200, FW_LIGHT = 300, FW_NORMAL = 400, FW_MEDIUM = 500,
  FW_SEMIBOLD = 600, FW_BOLD = 700, FW_EXTRABOLD = 800, FW_HEAVY = 900,
};

// Character sets.
enum : uint8_t {
  ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, MAC_CHARSET = 77, SHIFTJIS_CHARSET = 128,
  HANGEUL_CHARSET = 129, JOHAB_CHARSET = 130, GB2312_CHARSET = 134, CHINESEBIG5_CHARSET = 136,
  GREEK_CHARSET = 161, TURKISH_CHARSET = 162, HEBREW_CHARSET = 177, ARABIC_CHARSET = 178,
  BALTIC_CHARSET = 186, RUSSIAN_CHARSET = 204, THAI_CHARSET = 222, EASTEUROPE_CHARSET = 238, OEM_CHARSET = 255,
};

// The largest em size or cell height accepted, in pixels.
constexpr int MAX_FONT_HEIGHT = 1000;
// The default GUI font's height: an 8-point sans serif face.
constexpr int DEFAULT_GUI_FONT_HEIGHT = -11;

struct TLogFont {
  std::string FaceName;  // UTF-8
  int Height = 0;
  int Weight = FW_NORMAL;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  uint8_t CharSet = DEFAULT_CHARSET;

  friend bool operator==(const TLogFont&, const TLogFont&) = default;
  friend auto operator<=>(const TLogFont&, const TLogFont&) = default;
};

// Pixel metrics. Positions of the lines are relative to the baseline.
struct TFontMetrics {
  int EmHeight = 0;  // the pixel size the glyphs are rendered at
  int Ascent = 0;
  int Descent = 0;
  int InternalLeading = 0;  // Ascent + Descent - EmHeight
  int ExternalLeading = 0;
  int AveCharWidth = 0;
  int MaxCharWidth = 0;
  int UnderlineTop = 0;  // rows below the baseline
  int UnderlineThickness = 1;
  int StrikeOutTop = 0;  // rows above the baseline
  int StrikeOutThickness = 1;

  int Height() const { return Ascent + Descent; }
};

// A rendered glyph: grey coverage 0..255, Width x Height, row by row.
struct TGlyph {
  int Advance = 0;  // whole pixels from this glyph's origin to the next one's
  int Left = 0;     // bitmap's left edge relative to the origin
  int Top = 0;      // bitmap's top row above the baseline
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Coverage;
};

class TPlatformFont {
public:
  // Throws std::invalid_argument for a height beyond MAX_FONT_HEIGHT and
  // std::runtime_error when no usable font file is found.
  explicit TPlatformFont(const TLogFont& logFont);
  ~TPlatformFont();
  TPlatformFont(const TPlatformFont&) = delete;
  TPlatformFont& operator=(const TPlatformFont&) = delete;

  const TLogFont& LogFont() const { return FLogFont; }
  const TFontMetrics& Metrics() const { return FMetrics; }
  // The family name of the face the font resolved to (UTF-8).
  const std::string& FamilyName() const { return FFamilyName; }
  // The glyph for a code point, from the first face that has it; a code point
  // no face has gets the matched face's missing-glyph shape.
  const TGlyph& Glyph(char32_t codePoint) const;

private:
  const TFontFace& FaceFor(char32_t codePoint) const;
  TFontFace* FallbackFace(size_t candidate) const;

  TLogFont FLogFont;
  TFontMetrics FMetrics;
  std::string FFamilyName;
  std::vector<TFontCandidate> FCandidates;
  std::unique_ptr<TFontFace> FPrimary;
  mutable std::vector<std::unique_ptr<TFontFace>> FFallbacks;  // by candidate; opened on first need
  mutable std::vector<bool> FFallbackTried;
  mutable std::unordered_map<char32_t, TGlyph> FGlyphs;
};

// The shared font for a description; equal descriptions give the same font.
HFONT CreateFontIndirect(const TLogFont& logFont);
// "MS Sans Serif", DEFAULT_GUI_FONT_HEIGHT: what a context draws with until a font is selected.
HFONT DefaultGuiFont();
// Loads a fontconfig file of font aliases (normally data/fonts.conf, which
// includes the system configuration) in place of the current configuration;
// fonts made afterwards resolve through it. Throws std::runtime_error naming
// the file when it cannot be loaded.
void LoadFontAliases(const std::string& path);
