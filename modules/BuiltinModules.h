// The modules that come with the program, installed in the platform's module table as a setup
// program puts its DLLs beside the executable. The program then loads them by name.
#pragma once

namespace modules {

void InstallBuiltinModules();

}  // namespace modules
