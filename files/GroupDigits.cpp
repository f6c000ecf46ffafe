#include "files/GroupDigits.h"

#include <cstdio>
#include <cstring>

std::string GroupDigits(const char* formatted, int width) {
  // 1. Skip the leading blanks.
  const char* p = formatted;
  while (*p == ' ') ++p;
  std::string out;
  if (*p) {
    // 2. The first group takes n mod 3 characters, 3 when that is 0.
    const int n = static_cast<int>(std::strlen(p));
    int first = n % 3 == 0 ? 3 : n % 3;
    // 3. Groups after the first are preceded by a comma, never directly after a minus.
    out.append(p, static_cast<size_t>(first));
    for (int i = first; i < n; i += 3) {
      if (out != "-") out.push_back(',');
      out.append(p + i, 3);
    }
  }
  // 4. Right-align in the field.
  if (static_cast<int>(out.size()) < width)
    out.insert(0, static_cast<size_t>(width) - out.size(), ' ');
  return out;
}

std::string GroupDigits(uint64_t value, int width) {
  char formatted[24];
  std::snprintf(formatted, sizeof formatted, "%12llu", static_cast<unsigned long long>(value));
  return GroupDigits(formatted, width);
}
