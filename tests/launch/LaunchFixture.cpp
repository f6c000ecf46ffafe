#include "tests/launch/LaunchFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/TMainFrame.h"
#include "files/TFilePane.h"
#include "platform/owl/TScroller.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/profile/Profile.h"

namespace fs = std::filesystem;

namespace launchtest {

void LaunchTest::SetUp() {
  FileScreenTest::SetUp();
  runs_ = root_ / "runs";
  fs::create_directories(runs_);
  fs::path recorder = root_ / "record.sh";
  std::ofstream(recorder) << "#!/bin/sh\n"
                          << "f='" << runs_.string() << "/.part.'$$\n"
                          << "pwd > \"$f\"\n"
                          << "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$f\"; done\n"
                          << "mv \"$f\" '" << runs_.string() << "/run.'$$\n";
  chmod(recorder.c_str(), 0755);
  for (const char* name : {"NOTEPAD.EXE", "CONTROL.EXE"}) MapProgram(name, name);
  WriteWinIni("[Extensions]\r\n");
}

void LaunchTest::MapProgram(const char* dosName, const std::string& tag) {
  std::string value = (root_ / "record.sh").string() + " " + tag;
  WritePrivateProfileString("Programs", dosName, value.c_str(), "SYSTEM.INI");
}

void LaunchTest::WriteWinIni(const std::string& text) {
  std::ofstream(WinDir() / "WIN.INI", std::ios::binary) << win::ToCp932(text);
}

std::string LaunchTest::ReadWinIni() const {
  std::ifstream in(WinDir() / "WIN.INI", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return win::ToUtf8(s.str());
}

std::vector<Start> LaunchTest::WaitStarts(size_t n) {
  auto count = [this] {
    size_t c = 0;
    for (const auto& e : fs::directory_iterator(runs_))
      if (e.path().filename().string().rfind("run.", 0) == 0) ++c;
    return c;
  };
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (count() < n && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::vector<Start> starts;
  for (const auto& e : fs::directory_iterator(runs_)) {
    if (e.path().filename().string().rfind("run.", 0) != 0) continue;
    std::ifstream in(e.path());
    Start s;
    std::getline(in, s.cwd);
    for (std::string line; std::getline(in, line);) s.args.push_back(line);
    starts.push_back(s);
    fs::remove(e.path());
  }
  return starts;
}

std::string LaunchTest::PaneProbe(PaneShot* into) {
  win::test::OnModalDialog({4, ""}, [into](const win::test::ModalInfo& d) {
    HWND owner = GetWindow(d.dialog, GW_OWNER);
    if (!owner) owner = GetParent(d.dialog);
    if (auto* frame = dynamic_cast<TMainFrame*>(TWindow::FromHandle(owner))) {
      TFilePane* pane = frame->FilePane();
      into->taken = true;
      into->loadedPath = pane->LoadedPath();
      into->columns = pane->Columns();
      into->suspended = pane->Suspended();
      into->cut = pane->Cut();
      into->range = pane->Scroller->YRange;
      into->page = pane->Scroller->YPage;
      for (int i = 0; i < pane->NameCount(); ++i) into->names.push_back(pane->NameAt(i));
    }
    win::test::PressButton(d.dialog, IDOK);
  });
  return "command 103";
}

}  // namespace launchtest
