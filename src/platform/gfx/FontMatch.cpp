/*
 * Turns a logical font into a ranked list of installed scalable font files through fontconfig. The
 * configuration is chosen lazily on first use: an explicit UseFontConfigFile call wins, otherwise
 * a fonts.conf beside the executable is loaded once, otherwise the current system configuration is
 * kept. FindFontCandidates builds a pattern from the logical font, lets the configuration and the
 * defaults fill it in, sorts the installed fonts against it and keeps each usable entry as a
 * TFontCandidate. Each candidate owns a private copy of its coverage set, so FcFini, registered to
 * run at exit, leaves no candidate pointing into fontconfig's cache.
 */
#include "platform/gfx/FontMatch.h"

#include "platform/gfx/Font.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace {

bool GConfigChosen = false;

// fontconfig keeps global state that only FcFini releases; the fonts hold no
// fontconfig object that refers to it (see PrivateCopy), so finishing at exit is safe.
void FinishAtExit() {
  // The static initialiser runs once, so FcFini is registered with atexit only a single time
  // however often this is called.
  static bool registered = (std::atexit(FcFini), true);
  (void)registered;
}

// A coverage set of our own: sets read from fontconfig's cache files refer to
// the cache, which must not outlive FcFini.
std::shared_ptr<FcCharSet> PrivateCopy(const FcCharSet* coverage) {
  FcCharSet* empty = FcCharSetCreate();
  // A union with an empty set yields a new set owned here, holding the same characters.
  FcCharSet* copy = FcCharSetUnion(coverage, empty);
  FcCharSetDestroy(empty);
  return std::shared_ptr<FcCharSet>(copy, FcCharSetDestroy);
}

// "fonts.conf" beside the running executable, or empty when there is none.
std::string ProgramAliasFile() {
  std::error_code error;
  // Finds the executable through the Linux /proc link; any failure means no program alias file.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const auto aliases = exe.parent_path() / "fonts.conf";
  return std::filesystem::is_regular_file(aliases, error) ? aliases.string() : std::string();
}

FcConfig* CurrentConfig() {
  FinishAtExit();
  if (!GConfigChosen) {
    // Set before loading, so a program alias file that fails to load throws from this call only
    // and is not tried again.
    GConfigChosen = true;
    if (const std::string aliases = ProgramAliasFile(); !aliases.empty()) UseFontConfigFile(aliases);
  }
  return FcConfigGetCurrent();
}

// fontconfig's language for the Asian character sets, so that the fallback
// order prefers the right script's forms.
const char* LanguageOf(uint8_t charSet) {
  switch (charSet) {
    case GB2312_CHARSET: return "zh-cn";
    case CHINESEBIG5_CHARSET: return "zh-tw";
    case SHIFTJIS_CHARSET: return "ja";
    case HANGEUL_CHARSET:
    case JOHAB_CHARSET: return "ko";
    default: return nullptr;
  }
}

struct TPatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct TFontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using TPattern = std::unique_ptr<FcPattern, TPatternDeleter>;

TPattern MakePattern(const TLogFont& font, int pixelSize) {
  TPattern pattern(FcPatternCreate());
  if (!font.FaceName.empty())
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(font.FaceName.c_str()));
  FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, pixelSize);
  // FW_DONTCARE maps to normal weight; anything else is clamped to 1 .. 1000 before conversion to
  // fontconfig's weight scale.
  int weight = font.Weight == FW_DONTCARE ? FW_NORMAL : std::clamp(font.Weight, 1, 1000);
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(pattern.get(), FC_SLANT, font.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  if (const char* language = LanguageOf(font.CharSet))
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language));
  return pattern;
}

std::optional<TFontCandidate> CandidateFrom(FcPattern* font) {
  FcChar8* file = nullptr;
  FcBool scalable = FcFalse;
  FcCharSet* coverage = nullptr;
  // Entries without a file, without scalable outlines or without a coverage set cannot serve as a
  // TFontCandidate and are skipped.
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) return std::nullopt;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &coverage) != FcResultMatch) return std::nullopt;
  // Index, weight and slant keep these defaults when the entry does not carry them.
  int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(font, FC_SLANT, 0, &slant);
  TFontCandidate candidate;
  candidate.Path = reinterpret_cast<const char*>(file);
  candidate.Index = index;
  // Demibold and heavier count as bold, so the face needs no synthesised bold.
  candidate.Bold = weight >= FC_WEIGHT_DEMIBOLD;
  candidate.Slanted = slant != FC_SLANT_ROMAN;
  candidate.Coverage = PrivateCopy(coverage);
  return candidate;
}

}  // namespace

bool TFontCandidate::Covers(char32_t codePoint) const {
  // A candidate with no coverage set covers no character.
  return Coverage && FcCharSetHasChar(Coverage.get(), codePoint);
}

void UseFontConfigFile(const std::string& path) {
  FinishAtExit();
  // fontconfig looks a relative name up in its own configuration folders.
  std::error_code error;
  const std::string absolute = std::filesystem::absolute(path, error).string();
  FcConfig* config = FcConfigCreate();
  // Any failing step destroys the new configuration and throws, leaving the current one in use.
  if (error || !FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(absolute.c_str()), FcTrue) ||
      !FcConfigBuildFonts(config)) {
    FcConfigDestroy(config);
    throw std::runtime_error("Cannot load the font configuration \"" + path + "\"");
  }
  FcConfigSetCurrent(config);  // takes its own reference
  // Drops the reference taken by FcConfigCreate; the configuration now lives as long as fontconfig
  // keeps it current.
  FcConfigDestroy(config);
  // Stops CurrentConfig from later replacing this choice with the program's own fonts.conf.
  GConfigChosen = true;
}

std::vector<TFontCandidate> FindFontCandidates(const TLogFont& font, int pixelSize) {
  FcConfig* config = CurrentConfig();
  TPattern pattern = MakePattern(font, pixelSize);
  // Configuration rules go first, then fontconfig's defaults fill in whatever is still unset, as
  // sorting needs a complete pattern.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  // With trimming on, fontconfig leaves out fonts that add no characters beyond those already
  // ahead of them, so every fallback brings new coverage.
  std::unique_ptr<FcFontSet, TFontSetDeleter> sorted(FcFontSort(config, pattern.get(), FcTrue, nullptr, &result));
  std::vector<TFontCandidate> candidates;
  // The sort may return no set at all, which counts as no fonts.
  for (int i = 0; sorted && i < sorted->nfont; ++i)
    if (auto candidate = CandidateFrom(sorted->fonts[i])) candidates.push_back(std::move(*candidate));
  if (candidates.empty())
    throw std::runtime_error("No scalable font is installed for \"" + font.FaceName + "\"");
  return candidates;
}
