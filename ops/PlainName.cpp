#include "ops/PlainName.h"

#include <cstring>

#include "platform/win/base/Sjis.h"

BOOL IsPlainName(LPCSTR name) {
  if (!name || !*name) return FALSE;
  for (const char* p = name; *p; ++p) {
    if (IsDBCSLeadByte(*p)) {
      if (!p[1]) return FALSE;
      ++p;
      continue;
    }
    unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || std::strchr("\\/:*?\"<>|", c)) return FALSE;
  }
  return TRUE;
}
