// Files the program removes when SIGTERM, SIGINT or SIGHUP ends it: the temporary files of
// replacements and copies under way, so that a killed copy leaves nothing behind but what was
// there before. The handler only unlinks paths prepared in advance (async-signal-safe).
// While such a file is held the signal ends the program at once after the removal; with none
// held it goes on to the handler that was there before (the backend's own close) or ends the
// program as the default does.
#pragma once

#include <signal.h>

#include <string>

namespace hostsvc {

// Installs the handlers; a signal the program was started to ignore stays ignored. Called
// once the backend has installed its own, which are kept behind ours.
void InstallSignalCleanup();

// A host path removed if one of the signals ends the program while this is held.
class RemovedOnSignal {
 public:
  RemovedOnSignal() = default;
  ~RemovedOnSignal() { Release(); }
  RemovedOnSignal(const RemovedOnSignal&) = delete;
  RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

  // False when the path does not fit or every place is taken: the file is then left to the
  // removal of leftovers of dead processes.
  bool Hold(const std::string& hostPath);
  // The path is no longer ours to remove (renamed into place, or removed already).
  void Release();

 private:
  int m_slot = -1;
};

// Holds the signals off for its lifetime, so that a rename and the Release of its old name
// happen as one step for the handler.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  bool m_blocked = false;
  sigset_t m_old{};
};

}  // namespace hostsvc
