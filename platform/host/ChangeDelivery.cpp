#include "platform/host/ChangeDelivery.h"

#include <poll.h>

#include <chrono>

#include "platform/hostsvc/ChangeWatch.h"

namespace host {

int HostChangeFd() {
  return hostsvc::HostChanges().Fd();
}

bool HostChangesWatched() {
  return !hostsvc::HostChanges().Empty();
}

bool DeliverHostChanges() {
  return hostsvc::HostChanges().Read();
}

uint32_t WaitForHostChanges(uint32_t ms) {
  using clock = std::chrono::steady_clock;
  const auto start = clock::now();
  pollfd p{HostChangeFd(), POLLIN, 0};
  if (p.fd >= 0 && poll(&p, 1, static_cast<int>(ms)) > 0) {
    DeliverHostChanges();
  } else if (p.fd < 0) {
    poll(nullptr, 0, static_cast<int>(ms));
  }
  const auto passed =
      std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - start).count();
  return passed >= ms ? ms : static_cast<uint32_t>(passed);
}

}  // namespace host
