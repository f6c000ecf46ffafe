#include "tree/CachePath.h"

#include "common/Paths.h"
#include "common/Settings.h"
#include "platform/win/base/Sjis.h"

namespace {

// True when the last character (not the trail byte of a double-byte one) is a backslash.
bool EndsInBackslash(const std::string& s) {
  bool last = false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsDBCSLeadByte(s[i]) && i + 1 < s.size()) {
      ++i;
      last = false;
    } else {
      last = s[i] == '\\';
    }
  }
  return last;
}

std::string InDirectory(int drive, const char* rootName, const char* dirBase) {
  char letter = static_cast<char>('A' + drive);
  std::string dir = CacheDirectory();
  std::string path;
  if (dir.empty()) {
    path = std::string(1, letter) + ":\\" + rootName;
  } else {
    path = dir;
    if (!EndsInBackslash(path)) path += '\\';
    path += dirBase;
    path += letter;
  }
  // A cut path would name another file: a name that does not fit has no cache.
  if (path.size() >= static_cast<size_t>(kMaxPath)) return std::string();
  return path;
}

}  // namespace

std::string CacheDirectory() {
  return settings::String(settings::kMain, "TREEINFO", "", 79);
}

std::string CachePath(int drive) {
  return InDirectory(drive, "TREEINFO.NUV", "TREEINFO.");
}

std::string CacheWritePath(int drive) {
  // One per drive, so that drives sharing the "TREEINFO" directory never meet.
  std::string letter(1, static_cast<char>('A' + drive));
  return InDirectory(drive, ("TREEINFO.$" + letter).c_str(), "TREEINFO.$");
}
