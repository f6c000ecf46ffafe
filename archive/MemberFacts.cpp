#include "archive/MemberFacts.h"

#include <cstdio>
#include <cstdlib>

FileFacts MemberFacts(const ArchiveMember& m) {
  FileFacts f;
  f.found = true;
  f.size = std::strtoull(m.Unpacked, nullptr, 10);
  unsigned yy = 0, mo = 0, dd = 0, hh = 0, mi = 0, ss = 0;
  // Two year digits: 80 to 99 are the 1900s, the rest the 2000s, as DOS dates begin in 1980.
  if (std::sscanf(m.Date, "%u-%u-%u", &yy, &mo, &dd) == 3)
    f.date = ((yy >= 80 ? yy - 80 : yy + 20) << 9) | ((mo & 15) << 5) | (dd & 31);
  if (std::sscanf(m.Time, "%u:%u:%u", &hh, &mi, &ss) >= 2)
    f.time = ((hh & 31) << 11) | ((mi & 63) << 5) | ((ss / 2) & 31);
  return f;
}
