#include "modules/lha/LhaModule.h"

#include "modules/lha/LhaCommand.h"

namespace lha {

std::vector<win::ModuleExport> ModuleExports() {
  return {{kLhaCommandOrdinal, "LhaCommand", reinterpret_cast<FARPROC>(&::LhaCommand)}};
}

void RegisterLhaModule() {
  win::RegisterModule(kModuleName, ModuleExports());
}

}  // namespace lha
