// Reads resource text (UTF-8) into templates with Shift-JIS texts. The format is described in
// res/README.md.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/resource/ResourceTypes.h"

namespace win::res {

struct ParseResult {
  ResourceSet set;
  std::string error;  // empty on success: "origin:line: message"
  bool ok() const { return error.empty(); }
};

ParseResult ParseResources(std::string_view utf8Text, std::string_view origin);

}  // namespace win::res
