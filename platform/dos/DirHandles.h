// Open handles of the directories listed most recently, so that the status of each of their
// entries is taken relative to the directory instead of walking the whole path every time.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

namespace dos {

struct DirHandle {
  int fd = -1;
  dev_t dev = 0;
  ino_t ino = 0;
  ~DirHandle();
};

// A handle of `hostDir` while it is still the directory `dev`/`ino`, or nothing. Only a few
// stay open, each until it is let go, a newer one pushes it out, or a disk reset: an open
// handle keeps its file system from being unmounted. A holder's handle stays valid for as
// long as it holds it.
std::shared_ptr<const DirHandle> HandleOfDirectory(const std::string& hostDir, dev_t dev,
                                                   ino_t ino);
// Its search has ended.
void LetGoOfHandle(const DirHandle* handle);
void CloseDirHandles();

}  // namespace dos
