/*
 * Resolves a font description into a shared TPlatformFont. The constructor finds candidate font
 * files and opens the first readable one as the primary face. It then derives integer pixel
 * metrics from that face's design units and sizes the face. Glyph serves from a per-code-point
 * cache; otherwise it renders from the primary face or from the first later candidate that both
 * covers and has the character, opening each fallback lazily and at most once. CreateFontIndirect
 * keeps one font per distinct TLogFont in a process-wide map, which LoadFontAliases empties.
 */
#include "platform/gfx/Font.h"

#include "platform/gfx/FontFace.h"
#include "platform/gfx/FontMatch.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace {

// value * numerator / denominator, rounded half to even.
int Scale(double value, double numerator, double denominator) {
  return int(std::nearbyint(value * numerator / denominator));
}

// Weights of FW_SEMIBOLD (600) and above count as bold.
bool WantsBold(const TLogFont& font) { return font.Weight >= FW_SEMIBOLD; }

TSynthesis SynthesisFor(const TLogFont& font, const TFontCandidate& candidate) {
  int synthesis = 0;
  // Bold or oblique is synthesised only when the request wants it and the candidate face lacks it.
  if (WantsBold(font) && !candidate.Bold) synthesis |= int(TSynthesis::Bold);
  if (font.Italic && !candidate.Slanted) synthesis |= int(TSynthesis::Oblique);
  return TSynthesis(synthesis);
}

// Opens the best candidate that FreeType can read; the ones before it are dropped.
std::unique_ptr<TFontFace> OpenPrimary(const TLogFont& font, std::vector<TFontCandidate>& candidates) {
  // This needs at least one candidate. Each unreadable candidate is erased and the last failure is
  // rethrown. Afterwards index 0 is always the primary face, which is why FaceFor starts its
  // fallback search at 1.
  while (true) {
    try {
      return std::make_unique<TFontFace>(candidates.front().Path, candidates.front().Index,
                                         SynthesisFor(font, candidates.front()));
    } catch (const std::runtime_error&) {
      if (candidates.size() == 1) throw;
      candidates.erase(candidates.begin());
    }
  }
}

// Em size and cell come from the requested height: a negative height is the
// em size; a positive one is the cell, split between ascent and descent in the
// face's own proportion.
TFontMetrics ComputeMetrics(const TFaceDesign& d, int height) {
  // Example: WinAscent 1854, WinDescent 434 and UnitsPerEm 2048 make the cell 2288. A height of 16
  // gives EmHeight round(14.32) = 14, Ascent round(12.97) = 13 and Descent 3. A height of -11
  // gives EmHeight 11, Ascent round(9.96) = 10 and Descent round(2.33) = 2.
  const int cell = d.WinAscent + d.WinDescent;
  TFontMetrics m;
  if (height < 0) {
    m.EmHeight = -height;
    m.Ascent = Scale(d.WinAscent, m.EmHeight, d.UnitsPerEm);
    m.Descent = Scale(d.WinDescent, m.EmHeight, d.UnitsPerEm);
  } else {
    m.EmHeight = std::max(1, Scale(height, d.UnitsPerEm, cell));
    m.Ascent = Scale(d.WinAscent, height, cell);
    m.Descent = height - m.Ascent;
  }
  const double em = m.EmHeight, units = d.UnitsPerEm;
  m.InternalLeading = std::max(0, m.Height() - m.EmHeight);
  m.ExternalLeading = Scale(d.LineGap, em, units);
  m.AveCharWidth = Scale(d.AveCharWidth, em, units);
  m.MaxCharWidth = Scale(d.MaxAdvance, em, units);

  m.UnderlineThickness = std::max(1, Scale(d.UnderlineThickness, em, units));
  // UnderlinePosition is negated into rows below the baseline. The clamp keeps the underline at
  // least one row down and, when room allows, inside the descent: with Descent 3 and thickness 1
  // the top is held to 1 to 2.
  int underlineCentre = Scale(-d.UnderlinePosition, em, units);
  m.UnderlineTop = std::clamp(underlineCentre - m.UnderlineThickness / 2, 1,
                              std::max(1, m.Descent - m.UnderlineThickness));
  m.StrikeOutThickness = d.StrikeOutThickness > 0 ? std::max(1, Scale(d.StrikeOutThickness, em, units))
                                                  : m.UnderlineThickness;
  // Without a design strike-out position, the line is placed from the ascent: Ascent 10 and
  // thickness 1 give 3 + 1 = 4 rows above the baseline.
  m.StrikeOutTop = d.StrikeOutPosition > 0 ? Scale(d.StrikeOutPosition, em, units)
                                           : m.Ascent * 3 / 10 + m.StrikeOutThickness;
  return m;
}

std::map<TLogFont, HFONT>& FontCache() {
  static std::map<TLogFont, HFONT> cache;
  return cache;
}

}  // namespace

TPlatformFont::TPlatformFont(const TLogFont& logFont) : FLogFont(logFont) {
  // The height check runs after a zero height is replaced by the default, and the candidate search
  // gets only its magnitude.
  const int height = logFont.Height == 0 ? DEFAULT_GUI_FONT_HEIGHT : logFont.Height;
  if (height < -MAX_FONT_HEIGHT || height > MAX_FONT_HEIGHT)
    throw std::invalid_argument("Font height " + std::to_string(logFont.Height) + " is out of range");
  FCandidates = FindFontCandidates(logFont, std::abs(height));
  FPrimary = OpenPrimary(logFont, FCandidates);
  // These are indexed in step with FCandidates. Slot 0 is never used, because candidate 0 is the
  // primary face.
  FFallbacks.resize(FCandidates.size());
  FFallbackTried.resize(FCandidates.size());
  FFamilyName = FPrimary->FamilyName();
  FMetrics = ComputeMetrics(FPrimary->Design(), height);
  FPrimary->SetPixelSize(FMetrics.EmHeight);
  // This runs last because Glyph renders through the primary face, which must already be sized.
  // The width of 'x' is used, and it is never less than 1.
  if (FMetrics.AveCharWidth <= 0) FMetrics.AveCharWidth = std::max(1, Glyph(U'x').Advance);
}

TPlatformFont::~TPlatformFont() = default;

const TGlyph& TPlatformFont::Glyph(char32_t codePoint) const {
  if (auto found = FGlyphs.find(codePoint); found != FGlyphs.end()) return found->second;
  // Element references in an unordered_map survive later insertions, so each returned glyph stays
  // valid while the font lives.
  return FGlyphs.emplace(codePoint, FaceFor(codePoint).Render(codePoint)).first->second;
}

const TFontFace& TPlatformFont::FaceFor(char32_t codePoint) const {
  // When no face has the character, the primary face renders its missing-glyph shape.
  if (FPrimary->HasChar(codePoint)) return *FPrimary;
  for (size_t i = 1; i < FCandidates.size(); ++i) {
    if (!FCandidates[i].Covers(codePoint)) continue;
    if (TFontFace* face = FallbackFace(i); face && face->HasChar(codePoint)) return *face;
  }
  return *FPrimary;
}

TFontFace* TPlatformFont::FallbackFace(size_t candidate) const {
  // The tried flag makes a failed open final: later calls get null without retrying the file.
  if (!FFallbackTried[candidate]) {
    FFallbackTried[candidate] = true;
    const TFontCandidate& c = FCandidates[candidate];
    try {
      FFallbacks[candidate] = std::make_unique<TFontFace>(c.Path, c.Index, SynthesisFor(FLogFont, c));
      FFallbacks[candidate]->SetPixelSize(FMetrics.EmHeight);
    } catch (const std::runtime_error&) {
      // An unreadable fallback is skipped; the next one may have the character.
    }
  }
  return FFallbacks[candidate].get();
}

HFONT CreateFontIndirect(const TLogFont& logFont) {
  auto& cache = FontCache();
  // Equal descriptions return the same shared font. If the constructor throws, nothing is cached
  // and the exception reaches the caller.
  if (auto found = cache.find(logFont); found != cache.end()) return found->second;
  HFONT font = std::make_shared<const TPlatformFont>(logFont);
  cache.emplace(logFont, font);
  return font;
}

HFONT DefaultGuiFont() {
  TLogFont logFont;
  logFont.FaceName = "MS Sans Serif";
  logFont.Height = DEFAULT_GUI_FONT_HEIGHT;
  return CreateFontIndirect(logFont);
}

void LoadFontAliases(const std::string& path) {
  UseFontConfigFile(path);
  FontCache().clear();  // fonts in use stay valid; new requests resolve through the new aliases
}
