// Counts how often a directory is opened to be read (its listing taken), through inotify,
// so a test can tell a run that reads a directory once from one that reads it per file.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <string>

namespace testsupport {

class DirectoryReads {
 public:
  explicit DirectoryReads(const std::string& dir) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (m_fd >= 0) inotify_add_watch(m_fd, dir.c_str(), IN_OPEN);
  }
  ~DirectoryReads() {
    if (m_fd >= 0) close(m_fd);
  }
  DirectoryReads(const DirectoryReads&) = delete;
  DirectoryReads& operator=(const DirectoryReads&) = delete;

  bool watching() const { return m_fd >= 0; }
  // The opens of the directory itself since the last call (those of its files not counted).
  int Take() {
    int opens = 0;
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t n; (n = read(m_fd, buffer, sizeof buffer)) > 0;) {
      for (char* p = buffer; p < buffer + n;) {
        auto* e = reinterpret_cast<inotify_event*>(p);
        if ((e->mask & IN_OPEN) && (e->mask & IN_ISDIR) && e->len == 0) ++opens;
        p += sizeof(inotify_event) + e->len;
      }
    }
    return opens;
  }

 private:
  int m_fd;
};

}  // namespace testsupport
