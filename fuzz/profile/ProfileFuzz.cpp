// Profile file text of any bytes: parsing, lookups, edits and writing back never crash, and
// what is written reads back with the value just set.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/win/profile/IniText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  win::IniText ini = win::IniText::Parse(bytes);
  auto sections = ini.SectionNames();
  for (const auto& s : sections) {
    for (const auto& k : ini.KeyNames(s)) (void)ini.Value(s, k);
  }
  std::string section = sections.empty() ? std::string("s") : sections.front();
  ini.SetValue(section, "FuzzKey", "1");
  bool plain = !section.empty();
  for (char c : section) plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == ' ');
  if (plain && section.front() != ' ' && ini.Value(section, "FuzzKey") != "1") std::abort();
  ini.RemoveKey(section, "FuzzKey");
  std::string text = ini.Serialize();
  win::IniText again = win::IniText::Parse(text);
  (void)again.Serialize();
  if (!sections.empty()) again.RemoveSection(sections.back());
  return 0;
}
