#include "platform/framework/streams/FloatText.h"

#include <charconv>
#include <cmath>

std::string FloatToText(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0) return "0";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, result.ptr);
  size_t e = text.find('e');
  if (e == std::string::npos) return text;
  // "1.5e+20" becomes "1.5E20", "1e-05" becomes "1E-5".
  std::string exponent = text.substr(e + 1);
  bool negative = exponent.front() == '-';
  size_t digits = exponent.find_first_not_of("+-0");
  return text.substr(0, e) + "E" + (negative ? "-" : "") + exponent.substr(digits);
}

std::optional<double> TextToFloat(std::string_view text) {
  double value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}
