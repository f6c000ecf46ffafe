#include "platform/dos/DirHandles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <list>
#include <utility>

namespace dos {
namespace {

constexpr size_t kKept = 4;

// Most recently used first.
std::list<std::pair<std::string, std::shared_ptr<const DirHandle>>> g_handles;

std::shared_ptr<const DirHandle> OpenHandle(const std::string& hostDir, dev_t dev, ino_t ino) {
  int fd = open(hostDir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  auto h = std::make_shared<DirHandle>();
  h->fd = fd;
  struct stat st {};
  // The path may name another directory since it was checked.
  if (fstat(fd, &st) != 0 || st.st_dev != dev || st.st_ino != ino) return nullptr;
  h->dev = dev;
  h->ino = ino;
  return h;
}

}  // namespace

DirHandle::~DirHandle() {
  if (fd >= 0) close(fd);
}

std::shared_ptr<const DirHandle> HandleOfDirectory(const std::string& hostDir, dev_t dev,
                                                   ino_t ino) {
  for (auto it = g_handles.begin(); it != g_handles.end(); ++it) {
    if (it->first != hostDir) continue;
    if (it->second->dev == dev && it->second->ino == ino) {
      g_handles.splice(g_handles.begin(), g_handles, it);
      return g_handles.front().second;
    }
    g_handles.erase(it);
    break;
  }
  auto h = OpenHandle(hostDir, dev, ino);
  if (!h) return nullptr;
  g_handles.emplace_front(hostDir, h);
  if (g_handles.size() > kKept) g_handles.pop_back();
  return h;
}

void LetGoOfHandle(const DirHandle* handle) {
  for (auto it = g_handles.begin(); it != g_handles.end(); ++it) {
    if (it->second.get() != handle) continue;
    g_handles.erase(it);
    return;
  }
}

void CloseDirHandles() {
  g_handles.clear();
}

}  // namespace dos
