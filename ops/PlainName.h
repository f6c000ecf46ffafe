// A name the user typed for one directory entry: not empty, and without the characters DOS
// keeps for paths and patterns, so that it cannot lead into another directory.
#pragma once

#include "platform/win/Windows.h"

BOOL IsPlainName(LPCSTR name);
