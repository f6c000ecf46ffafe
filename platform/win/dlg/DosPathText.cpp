#include "platform/win/dlg/DosPathText.h"

#include <vector>

#include "platform/win/base/Sjis.h"

namespace win::dlg {
namespace {

std::vector<std::string> SplitParts(std::string_view path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t at = FindByte(path, '\\', start);
    if (at == std::string::npos) at = path.size();
    if (at > start) parts.emplace_back(path.substr(start, at - start));
    start = at + 1;
  }
  return parts;
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string JoinDosPath(std::string_view dir, std::string_view name) {
  std::string out(dir);
  // A root such as "A:\" already ends in its backslash.
  if (out.size() != 3) out += '\\';
  out += name;
  return out;
}

void SplitDosPath(std::string_view path, std::string* dir, std::string* name) {
  size_t at = FindLastByte(path, '\\');
  if (at == std::string::npos) {
    bool drive = path.size() >= 2 && path[1] == ':' && IsLetter(path[0]);
    *dir = drive ? std::string(path.substr(0, 2)) : std::string();
    *name = std::string(path.substr(drive ? 2 : 0));
    return;
  }
  *dir = std::string(path.substr(0, at == 2 && path[1] == ':' ? 3 : at));
  *name = std::string(path.substr(at + 1));
}

std::string ResolveDosPath(std::string_view current, std::string_view typed) {
  if (current.size() < 3 || current[1] != ':') return {};
  char drive = current[0];
  std::vector<std::string> parts = SplitParts(current.substr(3));
  std::string_view rest = typed;
  if (rest.size() >= 2 && rest[1] == ':') {
    if (!IsLetter(rest[0])) return {};
    char d = static_cast<char>(rest[0] & ~0x20);
    // Another drive's own current directory is not known here: its root stands for it.
    if (d != (drive & ~0x20)) parts.clear();
    drive = d;
    rest = rest.substr(2);
  }
  if (!rest.empty() && rest[0] == '\\') parts.clear();
  for (const std::string& p : SplitParts(rest)) {
    if (p == ".") continue;
    if (p == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(p);
  }
  std::string out;
  out += static_cast<char>(drive & ~0x20);
  out += ":\\";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += '\\';
    out += parts[i];
  }
  return AnsiUpperString(out);
}

bool HasWildcards(std::string_view name) {
  return FindByte(name, '*') != std::string::npos || FindByte(name, '?') != std::string::npos;
}

size_t ExtensionStart(std::string_view name) {
  size_t dot = FindLastByte(name, '.');
  return dot == std::string::npos ? dot : dot + 1;
}

}  // namespace win::dlg
