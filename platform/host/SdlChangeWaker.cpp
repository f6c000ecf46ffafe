#include "platform/host/SdlChangeWaker.h"

#include <SDL.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace host {
namespace {

void Signal(int fd) {
  const uint64_t one = 1;
  if (write(fd, &one, sizeof one) < 0) {
    // An eventfd only refuses at its maximum count: it is signalled all the same.
  }
}

void Drain(int fd) {
  uint64_t count = 0;
  if (read(fd, &count, sizeof count) < 0) {
    // Nothing was signalled (EAGAIN): nothing to take.
  }
}

}  // namespace

SdlChangeWaker::~SdlChangeWaker() {
  if (m_thread.joinable()) {
    Signal(m_stop);
    m_thread.join();
  }
  if (m_stop >= 0) close(m_stop);
  if (m_rearm >= 0) close(m_rearm);
}

bool SdlChangeWaker::Start(int fd, uint32_t eventType) {
  if (fd < 0 || eventType == static_cast<uint32_t>(-1)) return false;
  m_fd = fd;
  m_eventType = eventType;
  m_stop = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  m_rearm = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (m_stop < 0 || m_rearm < 0) return false;
  m_thread = std::thread([this] { Run(); });
  return true;
}

void SdlChangeWaker::Rearm() {
  if (m_rearm >= 0) Signal(m_rearm);
}

void SdlChangeWaker::Run() {
  for (;;) {
    pollfd changes[2] = {{m_fd, POLLIN, 0}, {m_stop, POLLIN, 0}};
    if (poll(changes, 2, -1) < 0) continue;
    if (changes[1].revents) return;
    if (!(changes[0].revents & POLLIN)) continue;
    SDL_Event e{};
    e.type = m_eventType;
    SDL_PushEvent(&e);
    pollfd taken[2] = {{m_rearm, POLLIN, 0}, {m_stop, POLLIN, 0}};
    while (poll(taken, 2, -1) < 0) {
    }
    if (taken[1].revents) return;
    Drain(m_rearm);
  }
}

}  // namespace host
