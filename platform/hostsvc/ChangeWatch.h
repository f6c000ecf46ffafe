// Changes other programs make in host directories, through one inotify instance for the
// process. A watch names a directory and what of it matters; reading the instance's events
// calls each concerned watch's callback once per read, however many events it had, so a
// burst costs its owner one call. The backends wait on Fd() beside their own input.
//
// The watches are bounded (kMaxDirectories, and the host's own inotify limit): a directory
// past the bound is not watched, and the first refusal of a run is written on stderr.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace hostsvc {

enum ChangeKinds : unsigned {
  kEntryChanges = 1,      // entries made, removed, renamed, written or given new attributes
  kDirectoryChanges = 2,  // only subdirectories made, removed or renamed
};

class ChangeWatch {
 public:
  static constexpr size_t kMaxDirectories = 1000;
  using Callback = std::function<void(int id)>;

  ChangeWatch() = default;
  ~ChangeWatch();
  ChangeWatch(const ChangeWatch&) = delete;
  ChangeWatch& operator=(const ChangeWatch&) = delete;

  // The inotify descriptor, made on the first call; -1 when the host refuses one.
  int Fd();
  // Watches `hostDir` for `kinds`: an id above 0, or 0 when it cannot be watched (no such
  // directory, or the bound reached; LimitReached then tells).
  int Add(const std::string& hostDir, unsigned kinds, Callback onChange);
  void Remove(int id);
  // Removes every watch (the window system stops).
  void Clear();
  // Directories watched now (two watches of one directory count once).
  size_t Directories() const { return m_byWd.size(); }
  bool Empty() const { return m_watches.empty(); }
  // True once a directory was refused for the bound.
  bool LimitReached() const { return m_limitReached; }

  // Reads the events there are without blocking and calls the callbacks of the watches they
  // concern; true when there were events.
  bool Read();

 private:
  struct Watch {
    int wd = -1;
    unsigned kinds = 0;
    std::string hostDir;
    Callback onChange;
  };
  unsigned MaskOf(int wd) const;
  void NoteLimit(const std::string& hostDir);
  void Concern(int wd, unsigned eventMask, std::vector<int>& changed) const;

  int m_fd = -2;  // -2: not made yet
  int m_nextId = 1;
  std::map<int, Watch> m_watches;
  std::map<int, std::vector<int>> m_byWd;  // inotify watch -> ids
  bool m_limitReached = false;
};

// The process's watches.
ChangeWatch& HostChanges();

}  // namespace hostsvc
