#include "platform/hostsvc/ChangeWatch.h"

#include <errno.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace hostsvc {
namespace {

constexpr uint32_t kEntryEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                  IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF |
                                  IN_MOVE_SELF;
constexpr uint32_t kDirectoryEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;

uint32_t EventsOf(unsigned kinds) {
  uint32_t mask = 0;
  if (kinds & kEntryChanges) mask |= kEntryEvents;
  if (kinds & kDirectoryChanges) mask |= kDirectoryEvents;
  return mask;
}

}  // namespace

ChangeWatch::~ChangeWatch() {
  if (m_fd >= 0) close(m_fd);
}

int ChangeWatch::Fd() {
  if (m_fd == -2) m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  return m_fd;
}

unsigned ChangeWatch::MaskOf(int wd) const {
  unsigned kinds = 0;
  auto users = m_byWd.find(wd);
  if (users == m_byWd.end()) return 0;
  for (int id : users->second) kinds |= m_watches.at(id).kinds;
  return kinds;
}

void ChangeWatch::NoteLimit(const std::string& hostDir) {
  if (!m_limitReached) {
    std::fprintf(stderr,
                 "nuvw: %zu directories are watched for changes by other programs, the most "
                 "there may be; %s and any further ones show such changes only after a "
                 "rescan\n",
                 m_byWd.size(), hostDir.c_str());
  }
  m_limitReached = true;
}

int ChangeWatch::Add(const std::string& hostDir, unsigned kinds, Callback onChange) {
  const int fd = Fd();
  if (fd < 0 || kinds == 0) return 0;
  // The directory may already be watched for other kinds: the mask becomes the union.
  const int probe = inotify_add_watch(fd, hostDir.c_str(),
                                      IN_ONLYDIR | IN_MASK_ADD | IN_EXCL_UNLINK | EventsOf(kinds));
  if (probe < 0) {
    if (errno == ENOSPC) NoteLimit(hostDir);
    return 0;
  }
  const bool fresh = m_byWd.find(probe) == m_byWd.end();
  if (fresh && m_byWd.size() >= kMaxDirectories) {
    inotify_rm_watch(fd, probe);
    NoteLimit(hostDir);
    return 0;
  }
  const int id = m_nextId++;
  m_watches[id] = Watch{probe, kinds, hostDir, std::move(onChange)};
  m_byWd[probe].push_back(id);
  return id;
}

void ChangeWatch::Remove(int id) {
  auto it = m_watches.find(id);
  if (it == m_watches.end()) return;
  const int wd = it->second.wd;
  m_watches.erase(it);
  auto users = m_byWd.find(wd);
  if (users == m_byWd.end()) return;  // the directory went, and its watch with it
  std::erase(users->second, id);
  if (users->second.empty()) {
    m_byWd.erase(users);
    inotify_rm_watch(m_fd, wd);
    if (m_byWd.size() < kMaxDirectories) m_limitReached = false;
    return;
  }
  // What the others still want, without the kinds only this one wanted.
  inotify_add_watch(m_fd, m_watches.at(users->second.front()).hostDir.c_str(),
                    IN_ONLYDIR | IN_EXCL_UNLINK | EventsOf(MaskOf(wd)));
}

void ChangeWatch::Clear() {
  for (const auto& [wd, ids] : m_byWd) inotify_rm_watch(m_fd, wd);
  m_byWd.clear();
  m_watches.clear();
  m_limitReached = false;
}

void ChangeWatch::Concern(int wd, unsigned eventMask, std::vector<int>& changed) const {
  auto users = m_byWd.find(wd);
  if (users == m_byWd.end()) return;
  for (int id : users->second) {
    const unsigned kinds = m_watches.at(id).kinds;
    const bool entry = (kinds & kEntryChanges) && (eventMask & kEntryEvents);
    const bool directory =
        (kinds & kDirectoryChanges) && (eventMask & IN_ISDIR) && (eventMask & kDirectoryEvents);
    if (entry || directory) changed.push_back(id);
  }
}

bool ChangeWatch::Read() {
  if (m_fd < 0) return false;
  alignas(inotify_event) char buffer[16384];
  std::vector<int> changed;
  bool any = false;
  for (;;) {
    const ssize_t n = read(m_fd, buffer, sizeof buffer);
    if (n <= 0) break;
    any = true;
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      if (e->mask & IN_Q_OVERFLOW) {
        // Events were lost: every watch may have missed one.
        for (const auto& [id, w] : m_watches) changed.push_back(id);
      } else if (e->mask & IN_IGNORED) {
        m_byWd.erase(e->wd);  // the directory is gone; its owners see that in its parent
      } else {
        Concern(e->wd, e->mask, changed);
      }
    }
  }
  if (changed.empty()) return any;
  std::sort(changed.begin(), changed.end());
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  for (int id : changed) {
    // A callback may remove watches, its own among them.
    auto it = m_watches.find(id);
    if (it != m_watches.end() && it->second.onChange) {
      Callback cb = it->second.onChange;
      cb(id);
    }
  }
  return true;
}

ChangeWatch& HostChanges() {
  static ChangeWatch watch;
  return watch;
}

}  // namespace hostsvc
