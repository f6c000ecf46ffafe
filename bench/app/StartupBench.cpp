// Start-up of the whole program: from process start to the first idle with the headless
// backend and a script that quits at once, in a fresh Windows directory.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace fs = std::filesystem;

static void BM_StartupToFirstIdle(benchmark::State& state) {
  fs::path dir = fs::temp_directory_path() / ("nuvw-startup-" + std::to_string(getpid()));
  fs::create_directories(dir / "win");
  fs::create_directories(dir / "c");
  std::ofstream(dir / "win" / "SYSTEM.INI") << "[Drives]\r\nC=" << (dir / "c").string() << "\r\n";
  std::ofstream(dir / "quit.txt") << "quit\n";
  std::string windir = "NUVW_WINDIR=" + (dir / "win").string();
  std::string script = (dir / "quit.txt").string();
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(windir.data());
  env.push_back(nullptr);
  for (auto _ : state) {
    char arg0[] = NUVW_BINARY_PATH;
    char headless[] = "--headless";
    char scriptOpt[] = "--script";
    char* argv[] = {arg0, headless, scriptOpt, script.data(), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, arg0, nullptr, nullptr, argv, env.data()) != 0) {
      state.SkipWithError("cannot start the program");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_StartupToFirstIdle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
