// LHA.DLL as the system loads it: the export table to register with the module registry,
// `win::RegisterModule(lha::kModuleName, lha::ModuleExports())`.
#pragma once

#include <vector>

#include "platform/win/shell/Module.h"

namespace lha {

constexpr const char* kModuleName = "LHA.DLL";
constexpr WORD kLhaCommandOrdinal = 1;

// The type the system casts ordinal 1 to.
using LhaCommandProc = SHORT (*)(LPCSTR commandLine, LPSTR output, WORD size);

std::vector<win::ModuleExport> ModuleExports();
// Registers LHA.DLL with the platform's module registry.
void RegisterLhaModule();

}  // namespace lha
