#include "platform/win/base/FileText.h"

#include "platform/win/base/Cp932.h"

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

}  // namespace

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
