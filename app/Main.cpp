// The program: the built-in modules installed, the platform on the chosen backend, then the
// entry routine. The one file of the program that names the modules.
#include "platform/host/Main.h"
#include "app/DefaultAssociations.h"
#include "app/Entry.h"
#include "app/ProgramHelp.h"
#include "modules/BuiltinModules.h"

int main(int argc, char** argv) {
  modules::InstallBuiltinModules();
  host::ProgramDescription program;
  program.helpText = ProgramHelpText();
  program.defaultWinIni = &DefaultWinIni;
  program.opensDirectory = true;
  return host::RunProgram(argc, argv, &NuvwMain, program);
}
