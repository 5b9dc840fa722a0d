#include "platform/text/Encoding.h"

#include "platform/text/GbkCharacters.h"
#include "platform/text/Utf16.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

namespace {

constexpr const char* GBK = "GBK";
constexpr const char* GB18030 = "GB18030";
constexpr const char* UTF8 = "UTF-8";
constexpr const char* UTF16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// How many bytes to step over at a spot the converter rejects: the ill-formed
// piece, or the whole character when it is well formed but has no target form.
using TSkipLength = size_t (*)(std::string_view rest);

size_t GbkSkipLength(std::string_view rest) { return GbkCharLength(rest, 0); }

// What a rejected piece becomes: its form in a second converter, or the
// replacement when that one rejects it too.
struct TFallback {
  TSkipLength SkipLength;
  std::string_view Replacement;
  std::string (*Second)(std::string_view piece);  // null: none; an empty result: no form there either
};

// The maximal subpart of an ill-formed UTF-8 sequence (at least one byte), or the
// length of a well-formed character.
size_t Utf8SkipLength(std::string_view rest) {
  auto lead = uint8_t(rest[0]);
  size_t continuations;
  uint8_t low = 0x80, high = 0xBF;  // allowed range of the next byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuations = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuations = 2;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuations = 3;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return 1;
  }
  size_t length = 1;
  while (length <= continuations && length < rest.size()) {
    auto next = uint8_t(rest[length]);
    if (next < low || next > high) break;
    low = 0x80;
    high = 0xBF;
    ++length;
  }
  return length;
}

size_t Utf16SkipLength(std::string_view rest) {
  std::u16string_view units(reinterpret_cast<const char16_t*>(rest.data()), rest.size() / 2);
  return std::max<size_t>(CodePointAt(units, 0).Length, 1) * 2;
}

const std::string_view UTF8_REPLACEMENT = "\xEF\xBF\xBD";
const std::string_view UTF16_REPLACEMENT(reinterpret_cast<const char*>(u"\uFFFD"), 2);
const std::string_view GBK_REPLACEMENT = "?";

class TIconv {
public:
  TIconv(const char* to, const char* from) : FHandle(iconv_open(to, from)) {
    if (FHandle == iconv_t(-1))
      throw std::runtime_error(std::string("Text conversion from ") + from + " to " + to + " is not available");
  }
  ~TIconv() { iconv_close(FHandle); }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;

  std::string Convert(std::string_view in, const TFallback& fallback) {
    std::string out(in.size() * 2 + 16, '\0');
    size_t used = 0;
    char* src = const_cast<char*>(in.data());  // iconv's signature; the input is only read
    size_t srcLeft = in.size();
    iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
    while (srcLeft > 0) {
      char* dst = out.data() + used;
      size_t dstLeft = out.size() - used;
      size_t result = iconv(FHandle, &src, &srcLeft, &dst, &dstLeft);
      int error = errno;
      used = size_t(dst - out.data());
      if (result != size_t(-1)) break;
      if (error == E2BIG) {
        out.resize(out.size() * 2);
        continue;
      }
      // EILSEQ or EINVAL: replace the piece at src and go on after it.
      const size_t skip = std::min(fallback.SkipLength(std::string_view(src, srcLeft)), srcLeft);
      std::string second = fallback.Second ? fallback.Second(std::string_view(src, skip)) : std::string();
      const std::string_view replacement = second.empty() ? fallback.Replacement : std::string_view(second);
      src += skip;
      srcLeft -= skip;
      if (out.size() - used < replacement.size()) out.resize(out.size() * 2 + replacement.size());
      std::memcpy(out.data() + used, replacement.data(), replacement.size());
      used += replacement.size();
    }
    out.resize(used);
    return out;
  }

private:
  iconv_t FHandle;
};

std::string_view Bytes(std::u16string_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

std::u16string Units(const std::string& bytes) {
  std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
  return text;
}

// One character in or out of its GB18030 form; empty when the converter
// rejects it (so the caller's replacement takes its place).
size_t WholePiece(std::string_view rest) { return rest.size(); }

std::string Gb18030Character(TIconv& converter, std::string_view piece) {
  return converter.Convert(piece, {WholePiece, "", nullptr});
}

std::string Gb18030ToUtf16Character(std::string_view piece) {
  thread_local TIconv converter(UTF16, GB18030);
  return Gb18030Character(converter, piece);
}

std::string Gb18030ToUtf8Character(std::string_view piece) {
  thread_local TIconv converter(UTF8, GB18030);
  return Gb18030Character(converter, piece);
}

std::string Utf16ToGb18030Character(std::string_view piece) {
  thread_local TIconv converter(GB18030, UTF16);
  return Gb18030Character(converter, piece);
}

std::string Utf8ToGb18030Character(std::string_view piece) {
  thread_local TIconv converter(GB18030, UTF8);
  return Gb18030Character(converter, piece);
}

}  // namespace

std::u16string GbkToUtf16(std::string_view gbk) {
  thread_local TIconv converter(UTF16, GBK);
  return Units(converter.Convert(gbk, {GbkSkipLength, UTF16_REPLACEMENT, Gb18030ToUtf16Character}));
}

std::string Utf16ToGbk(std::u16string_view text) {
  thread_local TIconv converter(GBK, UTF16);
  return converter.Convert(Bytes(text), {Utf16SkipLength, GBK_REPLACEMENT, Utf16ToGb18030Character});
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  thread_local TIconv converter(UTF16, UTF8);
  return Units(converter.Convert(utf8, {Utf8SkipLength, UTF16_REPLACEMENT, nullptr}));
}

std::string Utf16ToUtf8(std::u16string_view text) {
  thread_local TIconv converter(UTF8, UTF16);
  return converter.Convert(Bytes(text), {Utf16SkipLength, UTF8_REPLACEMENT, nullptr});
}

std::string GbkToUtf8(std::string_view gbk) {
  thread_local TIconv converter(UTF8, GBK);
  return converter.Convert(gbk, {GbkSkipLength, UTF8_REPLACEMENT, Gb18030ToUtf8Character});
}

std::string Utf8ToGbk(std::string_view utf8) {
  thread_local TIconv converter(GBK, UTF8);
  return converter.Convert(utf8, {Utf8SkipLength, GBK_REPLACEMENT, Utf8ToGb18030Character});
}
