// Where input the window system does not handle itself goes: files dropped by other programs
// (the shell services turn them into WM_DROPFILES).
#pragma once

#include <string>
#include <vector>

namespace win {

// Returns false when the drop is refused. Host paths, UTF-8.
using DropHandler = bool (*)(int x, int y, const std::vector<std::string>& hostPaths);
void SetDropHandler(DropHandler handler);

}  // namespace win
