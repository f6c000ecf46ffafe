#include "files/HostNameList.h"

#include <algorithm>

uint32_t HostNameList::Add(std::string_view utf8) {
  const auto at = static_cast<uint32_t>(m_names.size());
  m_names.append(utf8).push_back('\0');
  return at;
}

std::string_view HostExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? std::string_view{} : name.substr(dot + 1);
}

int CompareHostNames(std::string_view a, std::string_view b) {
  auto fold = [](char c) {
    return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  };
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]) ? -1 : 1;
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}
