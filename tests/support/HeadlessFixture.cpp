#include "tests/support/HeadlessFixture.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/host/Automation.h"
#include "platform/host/PlatformStart.h"
#include "platform/host/ScriptPump.h"
#include "platform/win/gdi/FontMapper.h"
#include "platform/win/user/WinUser.h"
#include "platform/win/user/Window.h"

namespace testkit {

namespace {

bool SameClass(HWND hwnd, std::string_view name) {
  char buffer[128] = {};
  int n = GetClassName(hwnd, buffer, sizeof buffer);
  if (n < 0 || static_cast<size_t>(n) != name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(buffer[i])) !=
        std::tolower(static_cast<unsigned char>(name[i])))
      return false;
  }
  return true;
}

void CollectByClass(HWND w, std::string_view name, std::vector<HWND>& out) {
  if (SameClass(w, name)) out.push_back(w);
  for (HWND c = GetWindow(w, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    CollectByClass(c, name, out);
  }
}

}  // namespace

std::string QuoteScriptWord(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void HeadlessFixture::SetUp() {
  gdi::SetSystemFontFile(NUVW_PINNED_SYSTEM_FONT);
  m_backend.SetStarvedHandler([this] { Starved(); });
  m_backend.Runner().SetReporter([this](const std::string& m) {
    std::fprintf(stderr, "script: %s\n", m.c_str());
    m_runnerMessages.push_back(m);
  });
  host::StartPlatform(&m_backend);
}

void HeadlessFixture::TearDown() {
  host::StopPlatform();
}

namespace {

std::vector<host::ScriptCommand> ParseLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  host::ParsedScript script = host::ParseScript(text);
  for (const std::string& e : script.errors) ADD_FAILURE() << "script " << e;
  return std::move(script.commands);
}

}  // namespace

void HeadlessFixture::QueueScriptLines(const std::vector<std::string>& lines) {
  m_backend.Runner().Append(ParseLines(lines));
}

void HeadlessFixture::RunScriptLines(const std::vector<std::string>& lines) {
  std::vector<host::ScriptCommand> commands = ParseLines(lines);
  // What the last line caused is handled before returning.
  if (commands.empty() || commands.back().kind != host::CommandKind::kIdle)
    commands.push_back(host::ScriptCommand{});
  m_backend.Runner().Append(std::move(commands));
  Pump();
}

void HeadlessFixture::RunScriptLines(std::initializer_list<std::string_view> lines) {
  RunScriptLines(std::vector<std::string>(lines.begin(), lines.end()));
}

void HeadlessFixture::Pump() {
  if (m_quit) return;
  host::PumpResult result = host::PumpWhileScriptBusy(m_backend);
  m_quit = result.quit;
  m_exitCode = result.exitCode;
}

void HeadlessFixture::Starved() {
  if (m_onStarved) {
    m_onStarved();
    if (m_backend.Runner().Busy()) return;
  }
  // A nested loop waits for input no line will give; failing beats hanging until the timeout.
  std::fprintf(stderr,
               "HeadlessFixture: the program waits in a nested loop (a modal dialog?) and the "
               "test gave no more input; queue the answer in the same RunScriptLines call or "
               "use OnStarved\n");
  std::fflush(stderr);
  std::abort();
}

void HeadlessFixture::Idle() {
  RunScriptLines({"idle"});
}
void HeadlessFixture::Advance(uint32_t ms) {
  RunScriptLines({"wait " + std::to_string(ms)});
}
void HeadlessFixture::Key(std::string_view chord) {
  RunScriptLines({"key " + std::string(chord)});
}
void HeadlessFixture::KeyDown(std::string_view chord) {
  RunScriptLines({"keydown " + std::string(chord)});
}
void HeadlessFixture::KeyUp(std::string_view chord) {
  RunScriptLines({"keyup " + std::string(chord)});
}
void HeadlessFixture::Type(std::string_view utf8) {
  RunScriptLines({"type " + QuoteScriptWord(utf8)});
}

static std::string Numbers(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += " " + std::to_string(v);
  return out;
}

void HeadlessFixture::Click(int x, int y) {
  RunScriptLines({"click" + Numbers({x, y})});
}
void HeadlessFixture::RClick(int x, int y) {
  RunScriptLines({"rclick" + Numbers({x, y})});
}
void HeadlessFixture::DblClick(int x, int y) {
  RunScriptLines({"dblclick" + Numbers({x, y})});
}
void HeadlessFixture::Wheel(int x, int y, int notches) {
  RunScriptLines({"wheel" + Numbers({x, y, notches})});
}
void HeadlessFixture::Drag(int x1, int y1, int x2, int y2) {
  RunScriptLines({"drag" + Numbers({x1, y1, x2, y2})});
}
void HeadlessFixture::Drop(int x, int y, const std::vector<std::string>& hostPaths) {
  std::string line = "drop" + Numbers({x, y});
  for (const std::string& p : hostPaths) line += " " + QuoteScriptWord(p);
  RunScriptLines({line});
}
void HeadlessFixture::Command(UINT id) {
  RunScriptLines({"command " + std::to_string(id)});
}

bool HeadlessFixture::Screenshot(const std::string& hostPath) {
  Idle();
  return host::WriteScreenshot(hostPath);
}

bool HeadlessFixture::ScreenshotWindow(HWND hwnd, const std::string& hostPath) {
  Idle();
  return host::WriteWindowScreenshot(hwnd, hostPath);
}

std::string HeadlessFixture::Dump() {
  Idle();
  return host::DumpText();
}

std::vector<HWND> HeadlessFixture::WindowsByClass(std::string_view className) {
  std::vector<HWND> out;
  for (HWND top : std::vector<HWND>(win::TopLevelWindows())) CollectByClass(top, className, out);
  return out;
}

}  // namespace testkit
