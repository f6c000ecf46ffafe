// Removing every file of one directory at once, as a tree delete does: the directory is
// resolved and opened once, and each file goes by its name in it instead of by a DOS path
// walked again per file.
#pragma once

#include <functional>
#include <string>

namespace dos {

// Deletes the files of the directory `dosDir` (hidden and system ones too; never a
// subdirectory; a symbolic link as the link) in the order a find gives them. A read-only
// file, and one the host refuses to remove, is handed to `other` by its DOS name instead,
// which decides what becomes of it (0 when it went). Stops at the first failure: 0, or the
// DOS error (kept as the last error).
unsigned DeleteDirectoryFiles(const char* dosDir,
                              const std::function<unsigned(const std::string&)>& other);

}  // namespace dos
