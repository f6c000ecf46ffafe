#include "tests/app/ProgramFixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/Entry.h"
#include "modules/BuiltinModules.h"
#include "platform/dos/CurrentDir.h"
#include "platform/dos/Drives.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/profile/Profile.h"
#include "platform/win/shell/Module.h"

namespace fs = std::filesystem;

namespace apptest {

void ProgramFixture::SetUp() {
  root_ =
      fs::temp_directory_path() / ("nuvw-app-" + std::to_string(getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(root_);
  fs::create_directories(WinDir());
  fs::create_directories(DriveC() / "DOCS");
  fs::create_directories(root_ / "d");
  setenv("NUVW_WINDIR", WinDir().c_str(), 1);
  std::ofstream(WinDir() / "SYSTEM.INI") << "[boot]\r\n[Drives]\r\nC=" << DriveC().string()
                                         << "\r\nD=" << (root_ / "d").string() << "\r\n";
  // Copies replace and deletes delete, as before the question and the trash: a test of
  // either turns it on.
  std::ofstream(WinDir() / "VELDIX.INI") << "[NUV for Windows]\r\nUwagaki=0\r\nGomibako=0\r\n";
  dos::ReloadDrives();
  chdir(DriveC().c_str());
  HeadlessFixture::SetUp();
  win::ResetModules();
  modules::InstallBuiltinModules();
}

void ProgramFixture::TearDown() {
  HeadlessFixture::TearDown();
  win::ResetModules();
  chdir("/");
  fs::remove_all(root_);
  unsetenv("NUVW_WINDIR");
  dos::ReloadDrives();
}

int ProgramFixture::Run(const std::vector<std::string>& script, const char* cmdLine) {
  // Each run starts as a new process would: drive and directory from the working directory.
  dos::ResetCurrentDirectories();
  QueueScriptLines(script);
  return NuvwMain(HandleFromIndex<HINSTANCE>(1), nullptr, const_cast<LPSTR>(cmdLine),
                  SW_SHOWNORMAL);
}

void ProgramFixture::Setting(const char* key, const char* value, const char* section) {
  WritePrivateProfileString(win::ToCp932(section).c_str(), win::ToCp932(key).c_str(),
                            value ? win::ToCp932(value).c_str() : nullptr, "VELDIX.INI");
}

std::string ProgramFixture::Stored(const char* key, const char* section) {
  char buf[128] = {};
  GetPrivateProfileString(win::ToCp932(section).c_str(), win::ToCp932(key).c_str(), "\x01", buf,
                          sizeof buf, "VELDIX.INI");
  return win::ToUtf8(buf);
}

std::string ProgramFixture::DumpText(int n) const {
  std::ifstream in(root_ / ("dump" + std::to_string(n)));
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

namespace {
// The header line of the nth window block of a class (and caption).
std::string BlockLine(const std::string& dump, const std::string& className,
                      const std::string& caption, int nth) {
  std::istringstream in(dump);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("window ", 0) != 0) continue;
    if (line.find("class=\"" + className + "\"") == std::string::npos) continue;
    if (!caption.empty() && line.find("caption=\"" + caption + "\"") == std::string::npos) continue;
    if (nth-- == 0) return line;
  }
  return "";
}
}  // namespace

std::string RectOf(const std::string& dump, const std::string& className,
                   const std::string& caption, int nth) {
  std::string line = BlockLine(dump, className, caption, nth);
  size_t at = line.find(" rect=");
  if (at == std::string::npos) return "";
  size_t end = line.find(' ', at + 6);
  return line.substr(at + 6, end - at - 6);
}

bool VisibleOf(const std::string& dump, const std::string& className, int nth) {
  return BlockLine(dump, className, "", nth).find(" visible=1 ") != std::string::npos;
}

}  // namespace apptest
