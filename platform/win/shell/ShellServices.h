// Connects the shell services to the window system: files dropped by other programs arrive as
// WM_DROPFILES with their DOS paths.
#pragma once

#include <string>
#include <vector>

namespace win {

void InstallShellServices();
void UninstallShellServices();

// The drop handler itself: host paths at a screen point; false when refused (no window there
// accepts files). Paths outside every drive arrive in the DOS layer's host form.
bool DeliverHostDrop(int x, int y, const std::vector<std::string>& hostPaths);

}  // namespace win
