// Runs the real `nuvw` binary headless with a script, in a fresh temporary directory that
// holds its Windows directory, so system tests see the program exactly as a user starts it.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testkit {

struct NuvwRun {
  int exitCode = -1;       // the program's exit code; -1 when it could not start or was killed
  int signal = 0;          // the signal that ended it, 0 when it exited
  bool timedOut = false;   // killed after the time limit
  std::string workDir;     // the temporary directory (kept for the test to read)
  std::string windowsDir;  // NUVW_WINDIR given to the program (workDir/windows by default)
  std::string dumpPath;    // workDir/dump.txt: a script may write `dump $DUMP` there
  std::string stderrText;  // what the program wrote on stderr
  std::string stdoutText;  // and on stdout
};

struct NuvwOptions {
  std::map<std::string, std::string> env;  // added to the environment (NUVW_WINDIR overrides)
  std::string cwd;                         // the starting directory (default: workDir)
  std::string arguments;                   // after --headless --script FILE, split at blanks
  int timeoutSeconds = 60;
  bool headless = true;               // false: no --headless (nor --script when the script is "")
  std::vector<std::string> unsetEnv;  // removed from the environment
  std::string binary;                 // default: NuvwBinary()
  // Called every few milliseconds with the program's process id while it runs (to send it a
  // signal at the right moment).
  std::function<void(int pid)> whileRunning;
};

// The path of the nuvw binary: $NUVW_BINARY, else the one this build made.
std::string NuvwBinary();

// Writes `scriptText` (every "$DUMP" replaced by the dump path, "$WORK" by the work directory)
// to a file and runs `nuvw --headless --script FILE`. A script without `quit` only ends by the
// time limit.
NuvwRun RunNuvw(const std::string& scriptText, const NuvwOptions& options = {});

// The whole content of a host file ("" when missing).
std::string ReadTextFile(const std::string& hostPath);
// The names of a host directory's entries.
std::set<std::string> EntryNames(const std::string& hostDir);

}  // namespace testkit
