#include "platform/win/base/FileText.h"

#include "platform/win/base/Cp932.h"
#include "platform/win/base/Sjis.h"

namespace win {
namespace {

// Length of the valid UTF-8 character at `s[i]`, 0 when it is invalid there, -1 when the
// input ends inside a character that is valid so far.
int CharLength(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return 1;
  int n;
  unsigned min;
  unsigned cp;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, min = 0x80, cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, min = 0x800, cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, min = 0x10000, cp = c & 0x07;
  } else {
    return 0;
  }
  for (int k = 1; k < n; ++k) {
    if (i + k >= s.size()) {
      // Only the bytes seen so far are checked; the rest of the character is yet to come.
      return -1;
    }
    unsigned char t = static_cast<unsigned char>(s[i + k]);
    if ((t & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (t & 0x3F);
    // Overlong forms and surrogates are known as soon as the second byte is there.
    if (k == 1) {
      if (n == 3 && c == 0xE0 && t < 0xA0) return 0;
      if (n == 3 && c == 0xED && t >= 0xA0) return 0;
      if (n == 4 && c == 0xF0 && t < 0x90) return 0;
      if (n == 4 && c == 0xF4 && t >= 0x90) return 0;
    }
  }
  return cp >= min ? n : 0;
}

// The complete characters of valid UTF-8 `s`: a character cut at its end is left out.
std::string_view CompleteUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    int n = CharLength(s, i);
    if (n <= 0) break;
    i += static_cast<size_t>(n);
  }
  return s.substr(0, i);
}

bool IsPrivateUse(char32_t c) {
  return c >= 0xE000 && c <= 0xF8FF;
}

// Every character is one Shift-JIS has: ASCII, half-width katakana or an assigned pair (the
// user-defined rows hold nothing a file can be expected to mean).
bool ReadsAsShiftJis(std::string_view s, bool whole) {
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80 || (c >= 0xA1 && c <= 0xDF)) continue;
    if (!IsDBCSLeadByte(c)) return false;
    if (i + 1 == s.size()) return !whole;
    char32_t u = Cp932CharToUnicode(c, static_cast<unsigned char>(s[++i]));
    if (u == 0xFFFD || IsPrivateUse(u)) return false;
  }
  return true;
}

// Bytes of the EUC-JP character that starts with `c`: 1, 2 or 3 (code set 3 after 0x8F).
size_t EucLength(unsigned char c) {
  if (c == 0x8F) return 3;
  return c == 0x8E || IsEucJpByte(c) ? 2 : 1;
}

// Every character is well-formed and assigned EUC-JP; `*kana` tells whether hiragana or
// katakana (rows 4 and 5) are among them.
bool ReadsAsEucJp(std::string_view s, bool whole, bool* kana) {
  *kana = false;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = EucLength(c);
    if (n == 1) {
      if (c >= 0x80) return false;
      ++i;
      continue;
    }
    if (i + n > s.size()) {
      if (whole) return false;
      break;
    }
    for (size_t k = 1; k < n; ++k)
      if (!IsEucJpByte(static_cast<unsigned char>(s[i + k]))) return false;
    if (c == 0x8E && static_cast<unsigned char>(s[i + 1]) > 0xDF) return false;
    if (c == 0xA4 || c == 0xA5) *kana = true;
    i += n;
  }
  return IsEucJpText(s.substr(0, i));
}

}  // namespace

TextEncoding GuessTextEncoding(std::string_view head, bool whole) {
  if (head.substr(0, 3) == "\xEF\xBB\xBF") return TextEncoding::Utf8;
  bool utf8 = LooksLikeUtf8(head, whole);
  if (utf8 && Utf8ToCp932(CompleteUtf8(head), true)) return TextEncoding::Utf8;
  bool sjis = ReadsAsShiftJis(head, whole);
  bool kana = false;
  bool euc = ReadsAsEucJp(head, whole, &kana);
  if (euc && (!sjis || kana)) return TextEncoding::EucJp;
  if (sjis || !utf8) return TextEncoding::ShiftJis;
  return TextEncoding::Utf8;
}

std::string EucJpTextToCp932(std::string_view in, bool final, size_t* used) {
  size_t end = 0;
  while (end < in.size()) {
    size_t n = EucLength(static_cast<unsigned char>(in[end]));
    if (end + n > in.size()) {
      if (final) end = in.size();  // a character cut by the end of the file: one '?'
      break;
    }
    end += n;
  }
  *used = end;
  return EucJpToCp932(in.substr(0, end)).value_or(std::string());
}

bool LooksLikeUtf8(std::string_view head, bool whole) {
  if (head.substr(0, 3) == "\xEF\xBB\xBF") return true;
  bool multi = false;
  for (size_t i = 0; i < head.size();) {
    int n = CharLength(head, i);
    if (n == 0) return false;
    if (n < 0) return !whole && multi;
    if (n > 1) multi = true;
    i += static_cast<size_t>(n);
  }
  return multi;
}

std::string Utf8TextToCp932(std::string_view in, bool final, size_t* used) {
  std::string out;
  out.reserve(in.size());
  size_t runStart = 0;
  auto flush = [&](size_t end) {
    if (end > runStart) out += ToCp932(in.substr(runStart, end - runStart));
  };
  size_t i = 0;
  while (i < in.size()) {
    int n = CharLength(in, i);
    if (n < 0) {
      if (!final) break;
      flush(i);  // a file that ends inside a character: one replacement for it
      out += '?';
      runStart = i = in.size();
      break;
    }
    if (n == 0) {
      flush(i);
      out += '?';
      runStart = ++i;
      continue;
    }
    i += static_cast<size_t>(n);
  }
  flush(i);
  *used = i;
  return out;
}

}  // namespace win
