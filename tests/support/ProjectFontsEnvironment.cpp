// Every test binary that draws text links this file: before any test runs it
// loads the program's font aliases (data/fonts.conf), so "新宋体", "幼圆" and
// "MS Sans Serif" resolve to the same installed fonts on every machine, and
// it stops the run at once, naming the package to install, when one of those
// fonts is missing (pixel checks of text would only fail in puzzling ways).
#include "platform/gfx/Font.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TRequiredFont {
  const char* Family;
  const char* DebianPackage;
};

constexpr TRequiredFont REQUIRED_FONTS[] = {
    {"WenQuanYi Zen Hei", "fonts-wqy-zenhei"},
    {"Liberation Sans", "fonts-liberation2"},
    {"DejaVu Sans", "fonts-dejavu-core"},
};

std::string ResolvedFamily(const char* family) {
  try {
    return CreateFontIndirect({.FaceName = family, .Height = -13})->FamilyName();
  } catch (const std::runtime_error& e) {
    return std::string("(no font: ") + e.what() + ")";
  }
}

class TProjectFontsEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    ASSERT_NO_THROW(LoadFontAliases(KELVARO_SOURCE_DIR "/data/fonts.conf"));
    for (const TRequiredFont& font : REQUIRED_FONTS) {
      const std::string resolved = ResolvedFamily(font.Family);
      ASSERT_EQ(resolved, font.Family) << "The font \"" << font.Family << "\" is missing (\"" << resolved
                                       << "\" stands in for it): install the Debian package "
                                       << font.DebianPackage;
    }
  }
};

const auto* const REGISTERED = ::testing::AddGlobalTestEnvironment(new TProjectFontsEnvironment);

}  // namespace
