// TFontCharset: the character set of a font (0..255). Published character-set
// properties are stored through the character-set identifier table
// (18 names, ANSI_CHARSET 0 ... OEM_CHARSET 255): as the name when the value
// has one, else as an integer; reading accepts both, names ignoring case.
// The platform's numeric constants (ANSI_CHARSET, ...) are in platform/gfx/Font.h.
#pragma once

#include "platform/framework/TypeInfo.h"

#include <cstdint>

enum TFontCharset : uint8_t {};

const TIdentMap& CharsetIdents();

// The published type of character-set properties (an integer type with CharsetIdents).
const TTypeInfo& PublishedTypeOf(TFontCharset);
