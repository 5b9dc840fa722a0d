// Floats in the text form of property streams, independent of the locale
// and of the platform's own floating point.
//
// Reading takes a whole number token: "-"? digits ["." digits] [("E" | "e")
// ("+" | "-")? digits], with a digit before the exponent. Its exact decimal
// value is rounded once, to nearest with ties to even, into the stored kind;
// values too small for the kind round to a (signed) zero. A value above the
// kind's largest number reads as that number when it is no larger than the
// text shown for it (so everything shown reads back); anything larger, and
// malformed text, reads as nothing. A currency text shows the stored integer
// (the value x 10000); fractions round to the nearest integer, ties to even.
//
// Showing gives the shortest general form of the exact value rounded to 15
// significant digits, ties to even: "1.5", "100", "0.0001", "1E-5",
// "1.5E20", "1E400", "INF", "NAN".
#pragma once

#include "platform/framework/streams/Float80.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::optional<TExtended80> TextToExtended(std::string_view text);
std::optional<double> TextToDouble(std::string_view text);
std::optional<float> TextToSingle(std::string_view text);
std::optional<int64_t> TextToCurrency(std::string_view text);

std::string FloatToText(const TExtended80& value);
std::string FloatToText(double value);
