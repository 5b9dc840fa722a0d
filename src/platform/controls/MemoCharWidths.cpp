/*
 * Measures the memo's 8-bit characters with the current font and caches each advance the first
 * time it is asked for. One- and two-byte characters go in a flat table indexed by their code, and
 * longer ones go in a map keyed by their bytes. SetFont resets both caches, so a width measured
 * with an earlier font is never reused.
 */
#include "platform/controls/MemoCharWidths.h"

#include "platform/gfx/TextLayout.h"
#include "platform/text/Encoding.h"
#include "platform/text/Utf16.h"

#include <algorithm>

namespace {

// A two-byte character packs its lead and trail bytes into one index, so bytes 0x81 0x40 give
// 0x8140. A single byte is its own index, which lets the 65536-entry table hold both kinds.
size_t CodeOf(std::string_view character) {
  const auto lead = uint8_t(character[0]);
  return character.size() == 2 ? (size_t(lead) << 8) | uint8_t(character[1]) : lead;
}

}  // namespace

void TMemoCharWidths::SetFont(HFONT font) {
  FFont = font ? std::move(font) : DefaultGuiFont();
  FWidths.assign(0x10000, -1);
  FFourByteWidths.clear();
}

int TMemoCharWidths::LineHeight() const { return FFont->Metrics().Height(); }

int TMemoCharWidths::Width(std::string_view character) {
  int16_t& cached = character.size() <= 2 ? FWidths[CodeOf(character)]
                                          : FFourByteWidths.try_emplace(std::string(character), -1).first->second;
  // -1 marks a slot not yet measured, and the measured width is capped at INT16_MAX so it fits the
  // int16_t cache.
  if (cached < 0) cached = int16_t(std::min(Measure(character), int(INT16_MAX)));
  return cached;
}

int TMemoCharWidths::Measure(std::string_view character) const {
  const char32_t codePoint = CodePointAt(GbkToUtf16(character), 0).Value;
  // Control characters are given no width, so they take no room in layout.
  return IsControlChar(codePoint) ? 0 : FFont->Glyph(codePoint).Advance;
}

int TMemoCharWidths::WideWidth(std::u16string_view text) const {
  int width = 0;
  for (size_t pos = 0; pos < text.size();) {
    const TCodePoint codePoint = CodePointAt(text, pos);
    if (!IsControlChar(codePoint.Value)) width += FFont->Glyph(codePoint.Value).Advance;
    pos += codePoint.Length;
  }
  return width;
}

TMemoMetrics TMemoCharWidths::Metrics() {
  TMemoMetrics metrics;
  metrics.CharWidth = [this](std::string_view character) { return Width(character); };
  metrics.TabWidth = TabStopChars * std::max(1, FFont->Metrics().AveCharWidth);
  return metrics;
}
