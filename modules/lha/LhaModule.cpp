#include "modules/lha/LhaModule.h"

#include "modules/lha/LhaCommand.h"
#include "modules/lha/LoadedArchive.h"

namespace lha {
namespace {

// Unloaded by its last user: what it kept for the calls goes.
int LhaExit(int) {
  EndBatch();
  return 1;
}

}  // namespace

std::vector<win::ModuleExport> ModuleExports() {
  return {{kLhaCommandOrdinal, "LhaCommand", reinterpret_cast<FARPROC>(&::LhaCommand)},
          {0, "WEP", reinterpret_cast<FARPROC>(&LhaExit)}};
}

void RegisterLhaModule() {
  win::RegisterModule(kModuleName, ModuleExports());
}

}  // namespace lha
