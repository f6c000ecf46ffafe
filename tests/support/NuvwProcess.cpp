#include "tests/support/NuvwProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace testkit {

namespace {

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

std::string MakeWorkDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "nuvw-run-XXXXXX").string();
  std::vector<char> buffer(templ.begin(), templ.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) return {};
  return buffer.data();
}

std::vector<std::string> BuildEnvironment(const NuvwOptions& options, const NuvwRun& run) {
  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    size_t eq = entry.find('=');
    if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  env["NUVW_WINDIR"] = run.windowsDir;
  for (const auto& [k, v] : options.env) env[k] = v;
  for (const std::string& k : options.unsetEnv) env.erase(k);
  std::vector<std::string> out;
  for (const auto& [k, v] : env) out.push_back(k + "=" + v);
  return out;
}

std::vector<char*> CStrings(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Waits for the child, killing it after the time limit.
int WaitWithTimeout(pid_t pid, const NuvwOptions& options, NuvwRun& run) {
  int timeoutSeconds = options.timeoutSeconds;
  bool& timedOut = run.timedOut;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  int status = 0;
  for (;;) {
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0) return -1;
    if (options.whileRunning) options.whileRunning(static_cast<int>(pid));
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      timedOut = true;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFSIGNALED(status) && !timedOut) run.signal = WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string NuvwBinary() {
  if (const char* env = std::getenv("NUVW_BINARY")) return env;
#ifdef NUVW_BINARY_PATH
  return NUVW_BINARY_PATH;
#else
  return "nuvw";
#endif
}

std::string ReadTextFile(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> EntryNames(const std::string& hostDir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(hostDir))
    names.insert(e.path().filename().string());
  return names;
}

NuvwRun RunNuvw(const std::string& scriptText, const NuvwOptions& options) {
  NuvwRun run;
  run.workDir = MakeWorkDir();
  if (run.workDir.empty()) return run;
  run.windowsDir = run.workDir + "/windows";
  run.dumpPath = run.workDir + "/dump.txt";
  std::filesystem::create_directories(run.windowsDir);
  std::string script = scriptText;
  ReplaceAll(script, "$DUMP", run.dumpPath);
  ReplaceAll(script, "$WORK", run.workDir);
  const std::string scriptPath = run.workDir + "/script.txt";
  std::ofstream(scriptPath, std::ios::binary) << script;
  const std::string errPath = run.workDir + "/stderr.txt";
  const std::string outPath = run.workDir + "/stdout.txt";

  std::vector<std::string> args{options.binary.empty() ? NuvwBinary() : options.binary};
  if (options.headless) args.push_back("--headless");
  if (options.headless || !scriptText.empty()) args.insert(args.end(), {"--script", scriptPath});
  std::istringstream extra(options.arguments);
  for (std::string word; extra >> word;) args.push_back(word);
  std::vector<std::string> env = BuildEnvironment(options, run);
  std::vector<char*> argv = CStrings(args);
  std::vector<char*> envp = CStrings(env);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addchdir_np(&actions,
                                       (options.cwd.empty() ? run.workDir : options.cwd).c_str());
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return run;
  run.exitCode = WaitWithTimeout(pid, options, run);
  run.stderrText = ReadTextFile(errPath);
  run.stdoutText = ReadTextFile(outPath);
  return run;
}

}  // namespace testkit
