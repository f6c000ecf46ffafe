// The desktop's trash as a DOS-style service: the entry a DOS path names (by its alias or
// its long name) goes to the trash of its file system, files and whole directory trees
// alike, and the layer's tables forget it as after a delete.
#pragma once

#include <string>

namespace dos {

// The entry's file system has no trash (DOS's "request not supported"): the caller may offer
// to delete it for good instead.
constexpr unsigned DOSERR_NO_TRASH = 50;
// Any other failure of the host's trash; its text is in TrashMessage().
constexpr unsigned DOSERR_GENERAL_FAILURE = 31;

// 0, or 2/3 for nothing by that name, 5 when the host refuses, 16 for a drive's root or a
// directory that is or holds a current directory, DOSERR_NO_TRASH or DOSERR_GENERAL_FAILURE;
// kept as the last error. A symbolic link goes itself, never its target; a read-only file
// goes as it is (the trash keeps it whole, so whether to ask is the caller's matter).
unsigned _dos_trash(const char* path);

// The host's text (CP932) of the last trash that failed on the host, for the user; empty
// after one that succeeded or failed before reaching the host.
const std::string& TrashMessage();

}  // namespace dos
