#include <sys/stat.h>
#include <unistd.h>

#include "modules/lha/MemberHeader.h"
#include "modules/lha/MemberNames.h"
#include "modules/lha/PathResolver.h"
#include "platform/win/base/Cp932.h"

namespace lha {

std::optional<std::string> DefaultMemberHostName(std::string_view sjis) {
  if (sjis.empty()) return std::nullopt;
  std::string name;
  bool upperOnly = IsDosName(sjis);
  for (unsigned char c : sjis)
    if ((c >= 'a' && c <= 'z') || c >= 0x80) upperOnly = false;
  if (upperOnly) {
    for (char c : sjis) name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  } else {
    auto utf8 = win::Cp932ToUtf8(sjis, true);
    name = utf8 ? *utf8 : win::ToUtf8(sjis);
  }
  for (char& c : name)
    if (c == '/' || c == '\0') c = '_';
  if (name == "." || name == "..") return std::nullopt;
  return name;
}

std::optional<std::string> HostPathResolver::HostPath(std::string_view path) {
  if (path.empty()) return std::nullopt;
  return std::string(path);
}

std::string HostPathResolver::MemberName(std::string_view, const std::string& hostPath) {
  size_t slash = hostPath.find_last_of('/');
  std::string base = slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
  auto sjis = win::Utf8ToCp932(base, true);
  std::string name = sjis ? *sjis : win::ToCp932(base);
  return IsDosName(name) ? UpperAscii(name) : name;
}

uint8_t HostPathResolver::Attributes(const std::string& hostPath) {
  uint8_t a = kAttrArchive;
  if (access(hostPath.c_str(), W_OK) != 0) a |= kAttrReadOnly;
  return a;
}

std::optional<std::string> HostPathResolver::HostName(const std::string&,
                                                      std::string_view sjisName) {
  return DefaultMemberHostName(sjisName);
}

}  // namespace lha
