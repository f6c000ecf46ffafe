// The program's cursor resources made loadable, and loaded.
#pragma once

#include "platform/win/Windows.h"

// LoadCursor of a cursor resource of the program (registering its pixels the first time).
HCURSOR LoadProgramCursor(int id);
