// The file search as a whole process, to be timed beside find -iname on the same tree:
//   search_bench ROOT PATTERN   the tree of drive C: = ROOT scanned to every level, then every
//                               directory searched for PATTERN; prints how many were found
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/files/WholeTreeSearch.h"
#include "platform/dos/Dos.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/PlatformStart.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: search_bench ROOT PATTERN\n");
    return 2;
  }
  const std::string root = argv[1];
  const std::string winDir = "/tmp/search-bench-win";
  std::system(("mkdir -p '" + winDir + "'").c_str());
  std::ofstream(winDir + "/SYSTEM.INI") << "[boot]\r\n[Drives]\r\nC=" << root << "\r\n";
  setenv("NUVW_WINDIR", winDir.c_str(), 1);
  dos::ReloadDrives();
  host::HeadlessBackend backend;
  host::StartPlatform(&backend);
  {
    WholeTreeSearch search(2, 32000);
    int found = search.Run(argv[2]);
    std::printf("%d directories, %d found\n", search.Directories(), found);
  }
  host::StopPlatform();
  return 0;
}
