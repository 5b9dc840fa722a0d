// Floats in the text form of property streams, independent of the locale:
// FloatToText gives the shortest general form with up to 15 significant
// digits ("1.5", "100", "0.0001", "1E-5", "1.5E20", "INF", "NAN");
// TextToFloat accepts a whole token in decimal or exponent form and answers
// nothing for anything else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string FloatToText(double value);
std::optional<double> TextToFloat(std::string_view text);
