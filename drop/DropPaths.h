// Path pieces of a drop, over Shift-JIS bytes (a trail byte 0x5C is no backslash).
#pragma once

#include <string>
#include <string_view>

namespace drop {

// The last element of a path: the name and extension of a file, the name of a directory.
std::string LastElement(std::string_view path);
// The directory part of a full path: everything before its last backslash.
std::string DirectoryPart(std::string_view path);

}  // namespace drop
