// Starting host programs, the DOS layer's EXEC: never through a shell (argv goes to the
// program as it is), in a session of its own with no controlling terminal, standard input
// from /dev/null and no descriptor of ours inherited. Nothing here waits on the program.
#pragma once

#include <string>
#include <vector>

namespace hostsvc {

// Starts argv[0] (a host path, or a name looked up on PATH) in `workingDir` ("" keeps ours),
// detached: its output goes to /dev/null and nobody waits for it. Returns 0 once the program
// runs, else the errno of the failed start (ENOENT, EACCES, ENOEXEC, ...).
int StartDetached(const std::vector<std::string>& argv, const std::string& workingDir);

// A program whose end and output the caller watches. Poll and Wait never block longer than
// asked, so the caller can go on dispatching messages while it runs.
class HostProcess {
 public:
  HostProcess() = default;
  ~HostProcess();  // a program still running is killed and reaped
  HostProcess(const HostProcess&) = delete;
  HostProcess& operator=(const HostProcess&) = delete;

  // 0 once started, else the errno of the failed start.
  int Start(const std::vector<std::string>& argv);
  // Reads the output there is, waiting at most `ms` milliseconds for some; true once the
  // program has ended and all its output is read.
  bool Wait(int ms);
  void Kill();

  bool Ended() const { return m_ended; }
  // The exit status of a program that ended normally, else -1 (killed, or never started).
  int ExitCode() const { return m_exitCode; }
  const std::string& Out() const { return m_out; }
  const std::string& Err() const { return m_err; }

 private:
  void Reap(bool block);

  int m_pid = -1;
  int m_outFd = -1;
  int m_errFd = -1;
  bool m_ended = false;
  int m_exitCode = -1;
  std::string m_out;
  std::string m_err;
};

}  // namespace hostsvc
