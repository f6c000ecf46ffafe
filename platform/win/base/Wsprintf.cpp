#include "platform/win/base/Wsprintf.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/win/base/Sjis.h"

namespace {

struct Conversion {
  bool left = false;
  bool zero = false;
  bool alternate = false;
  int width = 0;
  int precision = -1;
  bool isLong = false;
  char type = 0;
};

const char* ParseConversion(const char* p, Conversion* conv) {
  for (;; ++p) {
    if (*p == '-')
      conv->left = true;
    else if (*p == '0')
      conv->zero = true;
    else if (*p == '#')
      conv->alternate = true;
    else
      break;
  }
  while (*p >= '0' && *p <= '9') conv->width = conv->width * 10 + (*p++ - '0');
  if (*p == '.') {
    conv->precision = 0;
    ++p;
    while (*p >= '0' && *p <= '9') conv->precision = conv->precision * 10 + (*p++ - '0');
  }
  if (*p == 'l' || *p == 'L') {
    conv->isLong = true;
    ++p;
  } else if (*p == 'h') {
    ++p;
  }
  conv->type = *p;
  return *p ? p + 1 : p;
}

// Pads `body` to the width; zero padding goes after a sign or 0x prefix.
void Emit(std::string& out, const Conversion& conv, std::string_view prefix,
          std::string_view body) {
  int len = static_cast<int>(prefix.size() + body.size());
  int pad = conv.width > len ? conv.width - len : 0;
  if (conv.left) {
    out.append(prefix).append(body).append(pad, ' ');
  } else if (conv.zero) {
    out.append(prefix).append(pad, '0').append(body);
  } else {
    out.append(pad, ' ').append(prefix).append(body);
  }
}

std::string Digits(uint32_t value, unsigned base, bool upper, int precision) {
  const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string digits;
  do {
    digits.insert(digits.begin(), set[value % base]);
    value /= base;
  } while (value);
  if (precision == 0 && digits == "0") digits.clear();
  while (static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
  return digits;
}

void FormatNumber(std::string& out, Conversion conv, va_list& args) {
  uint32_t bits = conv.isLong ? static_cast<uint32_t>(va_arg(args, unsigned long))
                              : static_cast<uint32_t>(va_arg(args, unsigned int));
  if (conv.precision >= 0) conv.zero = false;
  switch (conv.type) {
    case 'd':
    case 'i': {
      int32_t v = static_cast<int32_t>(bits);
      uint32_t magnitude = v < 0 ? 0u - bits : bits;
      Emit(out, conv, v < 0 ? "-" : "", Digits(magnitude, 10, false, conv.precision));
      break;
    }
    case 'u':
      Emit(out, conv, "", Digits(bits, 10, false, conv.precision));
      break;
    default: {
      bool upper = conv.type == 'X';
      std::string_view prefix = conv.alternate && bits ? (upper ? "0X" : "0x") : "";
      Emit(out, conv, prefix, Digits(bits, 16, upper, conv.precision));
      break;
    }
  }
}

void FormatString(std::string& out, const Conversion& conv, va_list& args) {
  const char* s = va_arg(args, const char*);
  std::string_view text = s ? std::string_view(s) : std::string_view("(null)");
  if (conv.precision >= 0 && static_cast<size_t>(conv.precision) < text.size()) {
    text = text.substr(0, win::CutToCharBoundary(text, conv.precision));
  }
  Emit(out, conv, "", text);
}

}  // namespace

int wvsprintf(LPSTR out, LPCSTR format, va_list args) {
  if (!out) return 0;
  std::string result;
  va_list ap;
  va_copy(ap, args);
  for (const char* p = format ? format : ""; *p && result.size() < WSPRINTF_LIMIT;) {
    if (*p != '%') {
      result += *p++;
      continue;
    }
    Conversion conv;
    p = ParseConversion(p + 1, &conv);
    switch (conv.type) {
      case 'd':
      case 'i':
      case 'u':
      case 'x':
      case 'X':
        FormatNumber(result, conv, ap);
        break;
      case 'c': {
        char c = static_cast<char>(va_arg(ap, int));
        Emit(result, conv, "", std::string_view(&c, 1));
        break;
      }
      case 's':
        FormatString(result, conv, ap);
        break;
      case 0:
        break;
      default:
        result += conv.type;  // "%%" and unknown conversions
        break;
    }
  }
  va_end(ap);
  size_t n = win::CutToCharBoundary(result, WSPRINTF_LIMIT - 1);
  std::memcpy(out, result.data(), n);
  out[n] = '\0';
  return static_cast<int>(n);
}

int wsprintf(LPSTR out, LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  int n = wvsprintf(out, format, args);
  va_end(args);
  return n;
}
