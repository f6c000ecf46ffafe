#include "platform/host/Main.h"
#include "samples/SampleApp.h"

int main(int argc, char** argv) {
  return host::RunProgram(argc, argv, &SampleWinMain);
}
