#include "common/Settings.h"

#include <vector>

#include "platform/win/base/Wsprintf.h"

namespace settings {

int Int(const char* key, int defaultValue) {
  return static_cast<int>(GetPrivateProfileInt(kMain, key, defaultValue, kFile));
}

bool Flag(const char* key, bool defaultOn) {
  return Int(key, defaultOn ? 1 : 0) == 1;
}

std::string String(const char* section, const char* key, const char* defaultValue, int maxChars) {
  std::vector<char> buf(static_cast<size_t>(maxChars) + 1);
  GetPrivateProfileString(section, key, defaultValue, buf.data(), maxChars + 1, kFile);
  return buf.data();
}

void WriteInt(const char* key, int value) {
  char text[16];
  wsprintf(text, "%d", value);
  WritePrivateProfileString(kMain, key, text, kFile);
}

void WriteFlag(const char* key, bool on) {
  WriteInt(key, on ? 1 : 0);
}

void WriteString(const char* section, const char* key, const char* value) {
  WritePrivateProfileString(section, key, value, kFile);
}

}  // namespace settings
