#include "platform/host/FileUriList.h"

namespace host {
namespace {

bool KeptAsIs(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string FileUri(const std::string& hostPath) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "file://";
  for (unsigned char c : hostPath) {
    if (KeptAsIs(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string FileUriList(const std::vector<std::string>& hostPaths) {
  std::string out;
  for (const std::string& p : hostPaths) {
    // A relative path means nothing to another program.
    if (p.empty() || p[0] != '/') continue;
    out += FileUri(p);
    out += "\r\n";
  }
  return out;
}

}  // namespace host
