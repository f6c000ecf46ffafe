#include "platform/win/shell/ShellServices.h"

#include "platform/win/base/DosCalls.h"
#include "platform/win/shell/ChangeNotify.h"
#include "platform/win/shell/DragDrop.h"
#include "platform/win/user/InputHooks.h"

namespace win {

bool DeliverHostDrop(int x, int y, const std::vector<std::string>& hostPaths) {
  // A path outside every drive (or one no drive's names reach) goes in the host form, so it
  // is copied like any other or reported by its name; a path the system could not hold (80
  // bytes with its zero) is still passed: the receiver reports it.
  std::vector<std::string> dosPaths;
  for (const std::string& host : hostPaths) {
    if (auto dos = Dos().DosPathOf(host))
      dosPaths.push_back(*dos);
    else
      dosPaths.push_back(Dos().HostFormOf(host));
  }
  return DeliverDrop(POINT{x, y}, dosPaths);
}

void InstallShellServices() {
  SetDropHandler(&DeliverHostDrop);
}

void UninstallShellServices() {
  SetDropHandler(nullptr);
  ResetChangeNotify();
}

}  // namespace win
