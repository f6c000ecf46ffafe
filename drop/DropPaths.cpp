#include "drop/DropPaths.h"

#include "platform/win/base/Sjis.h"

namespace drop {

std::string LastElement(std::string_view path) {
  size_t at = win::FindLastByte(path, '\\');
  return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

std::string DirectoryPart(std::string_view path) {
  size_t at = win::FindLastByte(path, '\\');
  return std::string(at == std::string_view::npos ? std::string_view() : path.substr(0, at));
}

}  // namespace drop
