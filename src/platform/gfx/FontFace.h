// TFontFace: one FreeType face of a font file at a whole pixel size, and the
// glyphs it renders: hinted outlines, anti-aliased to 8-bit coverage, with
// whole-pixel advances (no kerning), optionally emboldened or slanted when the
// face lacks the bold or italic style that was asked for.
#pragma once

#include "platform/gfx/Font.h"

#include <string>

struct FT_FaceRec_;

// The face's design metrics in font units.
struct TFaceDesign {
  int UnitsPerEm = 0;
  int WinAscent = 0;   // the cell above the baseline
  int WinDescent = 0;  // the cell below the baseline
  int LineGap = 0;     // the typographic line gap the cell does not hold
  int AveCharWidth = 0;
  int MaxAdvance = 0;
  int UnderlinePosition = 0;  // centre of the underline, negative below the baseline
  int UnderlineThickness = 0;
  int StrikeOutPosition = 0;  // top of the strike-out line above the baseline
  int StrikeOutThickness = 0;
};

enum class TSynthesis { None = 0, Bold = 1, Oblique = 2, BoldOblique = 3 };

class TFontFace {
public:
  // Throws std::runtime_error naming the file when FreeType cannot open it.
  TFontFace(const std::string& path, int index, TSynthesis synthesis);
  ~TFontFace();
  TFontFace(const TFontFace&) = delete;
  TFontFace& operator=(const TFontFace&) = delete;

  void SetPixelSize(int emPixels);
  const TFaceDesign& Design() const { return FDesign; }
  std::string FamilyName() const;
  bool HasChar(char32_t codePoint) const;
  // The glyph at the current size; the face's missing-glyph shape when it lacks the character.
  TGlyph Render(char32_t codePoint) const;

private:
  FT_FaceRec_* FFace = nullptr;
  TSynthesis FSynthesis;
  int FEmPixels = 0;
  TFaceDesign FDesign;
};
