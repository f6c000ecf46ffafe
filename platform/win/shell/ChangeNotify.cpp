#include "platform/win/shell/ChangeNotify.h"

#include <map>
#include <optional>
#include <string>

#include "platform/hostsvc/ChangeWatch.h"
#include "platform/win/base/DosCalls.h"
#include "platform/win/user/Timers.h"
#include "platform/win/user/WinUser.h"

namespace win {
namespace {

// Beside the scroll bars' auto-repeat (1).
constexpr int kGatherTimer = 2;

struct Registration {
  HWND hwnd = nullptr;
  UINT message = 0;
  int watch = 0;
  bool pending = false;
};

std::map<UINT, Registration> g_registrations;
UINT g_nextId = 1;

void PostPending() {
  KillSystemTimer(kGatherTimer);
  for (auto& [id, r] : g_registrations) {
    if (!r.pending) continue;
    r.pending = false;
    if (IsWindow(r.hwnd)) PostMessage(r.hwnd, r.message, id, 0);
  }
}

void Gather(UINT id) {
  auto it = g_registrations.find(id);
  if (it == g_registrations.end()) return;
  if (!it->second.pending) {
    it->second.pending = true;
    // The first event of a burst starts the delay; later ones ride along.
    bool started = false;
    for (const auto& [other, r] : g_registrations) started |= other != id && r.pending;
    if (!started) SetSystemTimer(kGatherTimer, kChangeNotifyDelayMs, &PostPending);
  }
}

}  // namespace

UINT ChangeNotifyRegister(HWND hwnd, LPCSTR dosDir, UINT kinds, UINT message) {
  if (!dosDir || !IsWindow(hwnd)) return 0;
  const std::optional<std::string> host = Dos().HostPathOf(dosDir);
  if (!host) return 0;
  unsigned hostKinds = 0;
  if (kinds & CNF_ENTRIES) hostKinds |= hostsvc::kEntryChanges;
  if (kinds & CNF_DIRECTORIES) hostKinds |= hostsvc::kDirectoryChanges;
  const UINT id = g_nextId++;
  const int watch = hostsvc::HostChanges().Add(*host, hostKinds, [id](int) { Gather(id); });
  if (watch == 0) return 0;
  g_registrations[id] = Registration{hwnd, message, watch, false};
  return id;
}

void ChangeNotifyDeregister(UINT id) {
  auto it = g_registrations.find(id);
  if (it == g_registrations.end()) return;
  hostsvc::HostChanges().Remove(it->second.watch);
  g_registrations.erase(it);
}

void ChangeNotifyAgainLater(UINT id) {
  Gather(id);
}

bool ChangeNotifyLimitReached() {
  return hostsvc::HostChanges().LimitReached();
}

void ResetChangeNotify() {
  for (const auto& [id, r] : g_registrations) hostsvc::HostChanges().Remove(r.watch);
  g_registrations.clear();
  KillSystemTimer(kGatherTimer);
}

}  // namespace win
