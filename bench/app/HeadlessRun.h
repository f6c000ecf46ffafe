// One run of the whole program on the headless backend with a script, in its own Windows
// directory, as the process benchmarks time it: what the process cost, read from wait4.
#pragma once

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

struct HeadlessRunCost {
  bool started = false;
  double cpuSeconds = 0;  // user and system
  long peakKb = 0;
};

inline HeadlessRunCost RunHeadless(const char* binary, const std::string& windir,
                                   const std::string& script) {
  std::string windirVar = "NUVW_WINDIR=" + windir;
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(windirVar.data());
  env.push_back(nullptr);
  std::string arg0 = binary, headless = "--headless", scriptOpt = "--script", path = script;
  char* argv[] = {arg0.data(), headless.data(), scriptOpt.data(), path.data(), nullptr};
  HeadlessRunCost cost;
  pid_t pid;
  if (posix_spawn(&pid, binary, nullptr, nullptr, argv, env.data()) != 0) return cost;
  cost.started = true;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  cost.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  cost.peakKb = usage.ru_maxrss;
  return cost;
}
