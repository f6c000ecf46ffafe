#include "platform/win/base/Cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <mutex>

#include "platform/win/base/Sjis.h"

namespace win {
namespace {

constexpr const char* kEucJp = "EUC-JP-MS";  // with the vendor rows CP932 has too

// The bytes of the input character at `p` that a failed conversion replaces as one.
size_t CharBytes(const char* from, const unsigned char* p, size_t left) {
  size_t n = 1;
  unsigned char c = p[0];
  if (std::string_view(from) == "UTF-8") {
    n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  } else if (std::string_view(from) == kEucJp) {
    // A byte that starts no well-formed character goes alone, so the text after it stays.
    if (c == 0x8F && left >= 3 && IsEucJpByte(p[1]) && IsEucJpByte(p[2]))
      n = 3;
    else if ((c == 0x8E || IsEucJpByte(c)) && left >= 2 && IsEucJpByte(p[1]))
      n = 2;
  } else if (IsDBCSLeadByte(c) && left >= 2) {
    n = 2;
  }
  return n < left ? n : left;
}

// Runs one whole conversion; returns nothing when `strict` and a byte cannot be converted.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view in,
                                   bool strict, std::string_view replacement) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  out.reserve(in.size() * 2 + 4);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buf[512];
  while (srcLeft > 0) {
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, dst - buf);
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      if (strict) {
        iconv_close(cd);
        return std::nullopt;
      }
      // EILSEQ or EINVAL: replace one input character and go on.
      out.append(replacement);
      size_t skip = CharBytes(from, reinterpret_cast<const unsigned char*>(src), srcLeft);
      src += skip;
      srcLeft -= skip;
    }
  }
  char* dst = buf;
  size_t dstLeft = sizeof buf;
  iconv(cd, nullptr, nullptr, &dst, &dstLeft);
  out.append(buf, dst - buf);
  iconv_close(cd);
  return out;
}

// Decoding table for every single byte and every lead/trail pair, built once: glyph lookup
// decodes each character it draws and must not call iconv per character.
struct DecodeTable {
  std::array<char32_t, 256> single{};
  std::array<char32_t, 256 * 256> pair{};
};

const DecodeTable& Table() {
  static DecodeTable* table = [] {
    auto* t = new DecodeTable;
    iconv_t cd = iconv_open("UTF-32LE", "CP932");
    auto decode = [&](const char* bytes, size_t n) -> char32_t {
      char in[2] = {bytes[0], n > 1 ? bytes[1] : '\0'};
      char* src = in;
      size_t srcLeft = n;
      char32_t out = 0;
      char* dst = reinterpret_cast<char*>(&out);
      size_t dstLeft = sizeof out;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
      if (r == static_cast<size_t>(-1) || dstLeft != 0) return 0xFFFD;
      return out;
    };
    for (int b = 0; b < 256; ++b) {
      char c = static_cast<char>(b);
      t->single[b] = IsDBCSLeadByte(static_cast<unsigned char>(b)) ? 0xFFFD : decode(&c, 1);
    }
    t->pair.fill(0xFFFD);
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsDBCSLeadByte(static_cast<unsigned char>(lead))) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        char two[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        t->pair[lead * 256 + trail] = decode(two, 2);
      }
    }
    iconv_close(cd);
    return t;
  }();
  return *table;
}

}  // namespace

std::optional<std::string> Utf8ToCp932(std::string_view utf8, bool strict) {
  return Convert("CP932", "UTF-8", utf8, strict, "?");
}

std::optional<std::string> Cp932ToUtf8(std::string_view sjis, bool strict) {
  return Convert("UTF-8", "CP932", sjis, strict, "\xEF\xBF\xBD");
}

std::optional<std::string> EucJpToCp932(std::string_view eucjp, bool strict) {
  return Convert("CP932", kEucJp, eucjp, strict, "?");
}

bool IsEucJpByte(unsigned char b) {
  return b >= 0xA1 && b <= 0xFE;
}

bool IsEucJpText(std::string_view eucjp) {
  return Convert("UTF-8", kEucJp, eucjp, true, "").has_value();
}

std::string ToCp932(std::string_view utf8) {
  return Utf8ToCp932(utf8).value_or(std::string());
}

std::string ToUtf8(std::string_view sjis) {
  return Cp932ToUtf8(sjis).value_or(std::string());
}

char32_t Cp932CharToUnicode(unsigned char lead, unsigned char trail) {
  const DecodeTable& t = Table();
  if (IsDBCSLeadByte(lead)) return t.pair[lead * 256 + trail];
  return t.single[lead];
}

}  // namespace win
