// The host names (UTF-8) of a listing in the long-name view, beside the file list block:
// one buffer of names, each record holding where its own begins (FileEntry::HostName).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class HostNameList {
 public:
  void Clear() { m_names.assign(1, '\0'); }
  // Keeps `utf8` and returns where it is kept (never 0).
  uint32_t Add(std::string_view utf8);
  // The name kept at `at`; "" for 0.
  const char* At(uint32_t at) const { return at < m_names.size() ? m_names.c_str() + at : ""; }

 private:
  std::string m_names = std::string(1, '\0');  // 0 is the empty name
};

// A host name's extension: the part after its last dot, "" without one; a dot that begins
// the name (".profile") starts no extension.
std::string_view HostExtension(std::string_view name);
// The order of host names in a listing: letters as the DOS layer compares them (ASCII case
// aside), other bytes by value; names equal that way by their bytes.
int CompareHostNames(std::string_view a, std::string_view b);
