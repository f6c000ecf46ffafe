#include "common/Paths.h"

#include <cstring>
#include <utility>

#include "platform/win/base/Sjis.h"

BOOL IsValidShortName(LPCSTR name) {
  if (!name) return FALSE;
  std::string_view s(name);
  // A dot or a blank is never the second byte of a double-byte character, so bytes can be
  // counted and compared one by one.
  size_t dot = s.find('.');
  std::string_view base = s.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
  if (base.size() > 8 || ext.size() > 3) return FALSE;
  if (ext.find('.') != std::string_view::npos) return FALSE;
  if (s.find(' ') != std::string_view::npos) return FALSE;
  return TRUE;
}

std::optional<std::string> FittingPath(std::string path) {
  if (path.size() + 1 > static_cast<size_t>(kMaxPath)) return std::nullopt;
  return path;
}

std::optional<std::string> JoinPath(std::string_view dir, std::string_view name) {
  return FittingPath(JoinLongPath(dir, name));
}

std::string JoinLongPath(std::string_view dir, std::string_view name) {
  std::string out(dir);
  const bool endsInBackslash = !dir.empty() && win::FindLastByte(dir, '\\') == dir.size() - 1;
  if (dir.size() != 3 && !endsInBackslash) out += '\\';
  return out.append(name);
}

BOOL JoinPath(LPSTR out, LPCSTR dir, LPCSTR name) {
  if (!out) return FALSE;
  auto joined = JoinPath(std::string_view(dir ? dir : ""), std::string_view(name ? name : ""));
  if (!joined) {
    out[0] = '\0';
    return FALSE;
  }
  std::memcpy(out, joined->c_str(), joined->size() + 1);
  return TRUE;
}
