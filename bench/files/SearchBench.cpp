// The file search as a whole process, to be timed beside find -iname on the same tree:
//   search_bench ROOT PATTERN   the tree of drive C: = ROOT scanned to every level, then every
//                               directory searched for PATTERN; prints how many were found
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "common/ProgramValues.h"
#include "files/SearchFiles.h"
#include "platform/dos/Dos.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/PlatformStart.h"
#include "tree/DriveTree.h"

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
  int found = 0;
  {
    Program().Buffer = 32000;
    DriveTree tree;
    tree.SetDrive(2);
    tree.SetSearchLevel(32);
    tree.Build();
    std::vector<char> block(kSearchLines * kSearchLineBytes);
    LockedBlock<TreeEntry> records = tree.Records();
    int used = 0;
    SearchTreeFiles(nullptr, records.get(), 0, argv[2], block.data(), &used, &found);
    std::printf("%d directories, %d found\n", tree.Count(), found);
  }
  host::StopPlatform();
  return 0;
}
