#include "ops/MakePath.h"

#include <string>

#include "platform/dos/Dos.h"
#include "platform/win/base/Sjis.h"

void MakePath(LPCSTR path) {
  if (!path) return;
  std::string copy(path);
  for (size_t i = 0; i < copy.size(); ++i) {
    if (IsDBCSLeadByte(copy[i]) && i + 1 < copy.size()) {
      ++i;
      continue;
    }
    if (copy[i] != '\\') continue;
    copy[i] = '\0';
    dos::_dos_mkdir(copy.c_str());
    copy[i] = '\\';
  }
  dos::_dos_mkdir(copy.c_str());
}
