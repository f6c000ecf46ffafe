#include "platform/hostsvc/SignalCleanup.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hostsvc {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];
// A copy and a settings write at the same moment need two; a few more cost nothing.
constexpr int kSlots = 8;

struct Slot {
  volatile sig_atomic_t used = 0;
  char path[PATH_MAX] = {};
};

Slot g_slots[kSlots];
struct sigaction g_previous[kSignalCount];
struct sigaction g_mine;
bool g_installed[kSignalCount] = {};

int IndexOf(int sig) {
  for (int i = 0; i < kSignalCount; ++i)
    if (kSignals[i] == sig) return i;
  return -1;
}

void EndAsDefault(int sig) {
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  sigaction(sig, &plain, nullptr);
  // Delivered once this handler returns, the signal being blocked while it runs.
  raise(sig);
}

void OnSignal(int sig, siginfo_t* info, void* context) {
  int saved = errno;
  bool removed = false;
  for (Slot& s : g_slots) {
    if (!s.used) continue;
    unlink(s.path);
    s.used = 0;
    removed = true;
  }
  int i = IndexOf(sig);
  const struct sigaction* before = i >= 0 ? &g_previous[i] : nullptr;
  // A file was being written: going on would write into a file that is gone.
  if (removed || !before || before->sa_handler == SIG_DFL) {
    EndAsDefault(sig);
  } else {
    if (before->sa_flags & SA_SIGINFO)
      before->sa_sigaction(sig, info, context);
    else if (before->sa_handler != SIG_IGN)
      before->sa_handler(sig);
    // SDL's handler puts itself back in place: ours comes first again.
    sigaction(sig, &g_mine, nullptr);
  }
  errno = saved;
}

sigset_t TheSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kSignals) sigaddset(&set, sig);
  return set;
}

}  // namespace

void InstallSignalCleanup() {
  for (int i = 0; i < kSignalCount; ++i) {
    if (g_installed[i]) continue;
    struct sigaction before {};
    if (sigaction(kSignals[i], nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
    g_previous[i] = before;
    g_mine.sa_sigaction = OnSignal;
    g_mine.sa_flags = SA_SIGINFO | SA_RESTART;
    g_mine.sa_mask = TheSignals();
    if (sigaction(kSignals[i], &g_mine, nullptr) == 0) g_installed[i] = true;
  }
}

bool RemovedOnSignal::Hold(const std::string& hostPath) {
  Release();
  if (hostPath.empty() || hostPath.size() >= PATH_MAX) return false;
  SignalsHeld held;
  for (int i = 0; i < kSlots; ++i) {
    if (g_slots[i].used) continue;
    std::memcpy(g_slots[i].path, hostPath.c_str(), hostPath.size() + 1);
    g_slots[i].used = 1;
    m_slot = i;
    return true;
  }
  return false;
}

void RemovedOnSignal::Release() {
  if (m_slot < 0) return;
  SignalsHeld held;
  g_slots[m_slot].used = 0;
  m_slot = -1;
}

SignalsHeld::SignalsHeld() {
  sigset_t set = TheSignals();
  m_blocked = sigprocmask(SIG_BLOCK, &set, &m_old) == 0;
}

SignalsHeld::~SignalsHeld() {
  if (m_blocked) sigprocmask(SIG_SETMASK, &m_old, nullptr);
}

}  // namespace hostsvc
