// SDL waits on its own queue only: a thread of ours waits on the host change descriptor and
// wakes the SDL loop with an event of its own, and then waits until the loop has taken the
// changes, so it never spins. The changes themselves are read on the program's thread.
#pragma once

#include <cstdint>
#include <thread>

namespace host {

class SdlChangeWaker {
 public:
  SdlChangeWaker() = default;
  ~SdlChangeWaker();  // the thread ends
  SdlChangeWaker(const SdlChangeWaker&) = delete;
  SdlChangeWaker& operator=(const SdlChangeWaker&) = delete;

  // Watches `fd`, pushing an SDL event of `eventType` when it has something; false when
  // there is nothing to wait on.
  bool Start(int fd, uint32_t eventType);
  // The loop took what there was: wait for more.
  void Rearm();

 private:
  void Run();

  int m_fd = -1;
  uint32_t m_eventType = 0;
  int m_stop = -1;   // eventfd: the thread ends
  int m_rearm = -1;  // eventfd: the loop has read the changes
  std::thread m_thread;
};

}  // namespace host
