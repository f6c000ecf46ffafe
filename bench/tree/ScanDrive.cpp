// One drive scan of a host directory as a whole process, to be timed from outside side by
// side with find(1) over the same tree: scan_drive DIR [SCANS]. Drive C: is DIR, the search
// level 32 and the capacity large enough for any real tree; prints the records of the last
// scan and the process's peak memory before and after the scans.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/ProgramValues.h"
#include "platform/dos/Drives.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/PlatformStart.h"
#include "tree/DriveTree.h"

namespace fs = std::filesystem;

namespace {

long PeakKilobytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: scan_drive DIR [SCANS]\n");
    return 2;
  }
  int scans = argc > 2 ? std::atoi(argv[2]) : 1;
  fs::path win = fs::temp_directory_path() / ("nuvw-scan-drive-" + std::to_string(getpid()));
  fs::create_directories(win);
  setenv("NUVW_WINDIR", win.c_str(), 1);
  std::ofstream(win / "SYSTEM.INI") << "[boot]\r\n[Drives]\r\nC=" << argv[1] << "\r\n";
  dos::ReloadDrives();
  host::HeadlessBackend backend;
  host::StartPlatform(&backend);
  long before = PeakKilobytes();
  int result = 0, count = 0;
  {
    Program().Buffer = 65000;
    DriveTree tree;
    tree.SetDrive(2);
    tree.SetSearchLevel(32);
    for (int i = 0; i < scans; ++i) result = tree.Build();
    count = tree.Count();
  }
  std::printf("records %d result %d peak before %ld kB after %ld kB\n", count, result, before,
              PeakKilobytes());
  host::StopPlatform();
  fs::remove_all(win);
  return 0;
}
