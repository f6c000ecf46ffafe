// Short names and paths as the system builds them: Shift-JIS byte strings of at most 80
// bytes with the terminating zero, "%c:\%s" from a drive letter and the path below the root.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win/base/WinTypes.h"

// Room of every path buffer of the system, the terminating zero included.
constexpr int kMaxPath = 80;

// A DOS short name as the user may type it: at most 8 bytes before the first dot and 3 after
// it, no blank, no second dot; a double-byte character counts as two bytes. An empty name
// and a name ending in a dot pass.
BOOL IsValidShortName(LPCSTR name);

// The limit of every path the program hands to DOS: `path` when it fits in kMaxPath bytes
// with its zero, else nothing.
std::optional<std::string> FittingPath(std::string path);

// The one way the program joins a directory and a name: "dir\name", or "dirname" when
// `dir` is a root of three characters such as "A:\" or already ends in a backslash (a
// trail byte 0x5C is none). Nothing when the result would not fit in kMaxPath bytes: a cut
// path could name another file, so every caller refuses the step and says so.
std::optional<std::string> JoinPath(std::string_view dir, std::string_view name);
// The same join without the limit, for the long-name calls, which take host names longer
// than a DOS path can hold.
std::string JoinLongPath(std::string_view dir, std::string_view name);
// The same into a buffer of kMaxPath bytes; FALSE (and an empty buffer) when it does not fit.
BOOL JoinPath(LPSTR out, LPCSTR dir, LPCSTR name);
