// Name patterns and host names of any bytes: the wildcard matcher and the short-name rules
// never crash, "*.*" matches every name, and every alias made is a valid DOS name.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/dos/ShortName.h"
#include "platform/dos/Wildcard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  size_t split = bytes.find('\n');
  std::string_view pattern = bytes.substr(0, split);
  std::string_view name = split == std::string_view::npos ? bytes : bytes.substr(split + 1);

  (void)dos::MatchesPattern(pattern, name);
  dos::BlockName block = dos::ToBlockForm(name);
  if (!dos::MatchesPattern("*.*", name)) std::abort();
  char text[13];
  dos::BlockToName(block, text);

  (void)dos::IsDosShortName(name);
  (void)dos::ShownAsItself(name);
  (void)dos::DefaultHostName(name);
  dos::AliasParts parts = dos::MakeAliasParts(name);
  std::string alias = dos::AliasCandidate(parts, 1 + static_cast<unsigned>(size % 1200));
  if (!dos::IsDosShortName(alias)) std::abort();
  return 0;
}
