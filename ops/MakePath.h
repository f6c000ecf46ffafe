// Creates every directory along a path.
#pragma once

#include "platform/win/Windows.h"

// Each prefix ending before a backslash is made, then the whole path; failures (the drive
// prefix, directories that exist) are ignored. The second byte of a double-byte character
// is never taken for a backslash.
void MakePath(LPCSTR path);
