#include "platform/host/Main.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/host/CommandLine.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/PlatformStart.h"
#include "platform/host/SdlBackend.h"
#include "platform/host/StartDirectory.h"
#include "platform/hostsvc/SignalCleanup.h"
#include "platform/win/profile/WindowsDirectory.h"
#include "platform/win/user/WinUser.h"

namespace host {

namespace {

std::optional<ParsedScript> LoadScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return ParseScript(text.str());
}

std::unique_ptr<HostBackend> CreateBackend(const Options& opts) {
  if (opts.headless)
    return std::make_unique<HeadlessBackend>(HeadlessBackend::WhenIdle::kFollowRealTime);
  return CreateSdlBackend(opts.scale);
}

// A desktop session names its display; SDL_VIDEODRIVER chooses one explicitly (offscreen).
bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* v = std::getenv(name);
    if (v && *v) return true;
  }
  return false;
}

}  // namespace

int RunProgram(int argc, char** argv, WinMainFn winMain, const ProgramDescription& program) {
  // A write past the file-size limit fails as on a full disk (EFBIG) instead of killing the
  // program, so the file being replaced stays whole and no temporary file is left behind.
  std::signal(SIGXFSZ, SIG_IGN);
  win::SetDefaultWinIni(program.defaultWinIni);
  ParsedOptions parsed = ParseCommandLine(argc, argv);
  if (!parsed.options) {
    std::fprintf(stderr, "nuvw: %s\n%s", parsed.error.c_str(), UsageText());
    return 2;
  }
  const Options& opts = *parsed.options;
  if (opts.showHelp) {
    std::fputs(program.helpText ? program.helpText : UsageText(), stdout);
    return 0;
  }
  if (opts.showVersion) {
    std::fputs(VersionText(), stdout);
    return 0;
  }
  if (!opts.headless && !HasDisplay()) {
    std::fputs(
        "nuvw: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
        "--headless runs without one\n",
        stderr);
    return 1;
  }
  std::optional<ParsedScript> script;
  if (opts.scriptPath) {
    script = LoadScript(*opts.scriptPath);
    if (!script) {
      std::fprintf(stderr, "nuvw: cannot read script %s\n", opts.scriptPath->c_str());
      return 2;
    }
  }
  std::string cmdLine = opts.programCommandLine;
  if (program.opensDirectory && opts.arguments.size() == 1) {
    StartDirectory start = TakeStartDirectory(opts.arguments[0]);
    if (!start.error.empty()) {
      std::fprintf(stderr, "nuvw: %s\n", start.error.c_str());
      return 2;
    }
    if (start.taken) cmdLine.clear();
  }
  std::unique_ptr<HostBackend> backend = CreateBackend(opts);
  if (!backend) return 1;
  // After the backend's own handlers (SDL's close on SIGINT and SIGTERM), which stay behind
  // ours: a copy under way removes its temporary file first.
  hostsvc::InstallSignalCleanup();
  if (script) {
    for (const std::string& e : script->errors) backend->Runner().Report(e);
    backend->Runner().Append(std::move(script->commands));
  }
  StartPlatform(backend.get());
  int rc = winMain(ProgramInstance(), nullptr, cmdLine.data(), SW_SHOWNORMAL);
  StopPlatform();
  backend.reset();
  return rc;
}

}  // namespace host
