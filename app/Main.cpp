// The program: the platform on the chosen backend, then the entry routine.
#include "platform/host/Main.h"
#include "app/Entry.h"

int main(int argc, char** argv) {
  RegisterProgramModules();
  return host::RunProgram(argc, argv, &NuvwMain);
}
