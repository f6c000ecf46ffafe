#include "tests/files/FileScreenFixture.h"

#include <utime.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "app/TMainFrame.h"
#include "app/TPathBar.h"
#include "files/TFileWindow.h"
#include "files/TStatusLine.h"
#include "platform/dos/Dos.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"

namespace fs = std::filesystem;

namespace filestest {

std::string Snapshot::Listing() const {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    if (!out.empty()) out += ' ';
    if (marked[i]) out += '*';
    out += names[i];
  }
  return out;
}

void FileScreenTest::SetUp() {
  ProgramFixture::SetUp();
  // Handlers a test queued but never used must not answer the next test's dialogs.
  win::test::ClearModalDialogHandlers();
  win::test::ClearModalHistory();
  fs::remove_all(DriveC() / "DOCS");  // each test makes the tree it needs
}

void FileScreenTest::MakeFile(const std::string& relative, size_t size, int attrib) {
  fs::create_directories((DriveC() / relative).parent_path());
  std::ofstream(DriveC() / relative, std::ios::binary) << std::string(size, 'x');
  if (attrib >= 0) {
    std::string dosPath = "C:\\" + relative;
    for (char& c : dosPath)
      if (c == '/') c = '\\';
    dos::_dos_setfileattr(dosPath.c_str(), static_cast<unsigned>(attrib));
  }
}

std::vector<std::string> FileScreenTest::LevelsOfLength(size_t length, char first) {
  std::vector<std::string> names;
  for (size_t used = 3; used < length;) {
    const size_t separator = names.empty() ? 0 : 1;
    const size_t room = length - used - separator;
    size_t n = std::min<size_t>(8, room);
    if (room - n == 1) --n;  // leave room for a separator and a name
    names.emplace_back(n, static_cast<char>(first + names.size()));
    used += separator + n;
  }
  return names;
}

std::string FileScreenTest::MakeDeepDir(size_t length, char first, std::vector<std::string>* keys) {
  Setting("Treemode", "0");
  Setting("Level", "12");
  std::string dir;
  for (const std::string& name : LevelsOfLength(length, first)) {
    dir += (dir.empty() ? "" : "/") + name;
    if (keys) keys->push_back("key Down");
  }
  std::filesystem::create_directories(DriveC() / dir);
  return dir;
}

void FileScreenTest::RemoveDeepDir(const std::string& dir) {
  std::filesystem::remove_all(DriveC() / dir.substr(0, dir.find('/')));
  win::test::ClearModalHistory();
  win::test::ClearModalDialogHandlers();
}

void FileScreenTest::MakeDir(const std::string& relative, int attrib) {
  fs::create_directories(DriveC() / relative);
  if (attrib >= 0) {
    std::string dosPath = "C:\\" + relative;
    for (char& c : dosPath)
      if (c == '/') c = '\\';
    dos::_dos_setfileattr(dosPath.c_str(), static_cast<unsigned>(attrib));
  }
}

void FileScreenTest::SetTime(const std::string& relative, int year, int month, int day, int hour,
                             int minute) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_isdst = -1;
  utimbuf times{std::mktime(&tm), std::mktime(&tm)};
  utime((DriveC() / relative).c_str(), &times);
}

std::string FileScreenTest::Probe(Snapshot* into) {
  win::test::OnModalDialog({4, ""}, [into](const win::test::ModalInfo& d) {
    HWND owner = GetWindow(d.dialog, GW_OWNER);
    if (!owner) owner = GetParent(d.dialog);
    auto* frame = dynamic_cast<TMainFrame*>(TWindow::FromHandle(owner));
    if (frame) {
      TFileWindow* w = frame->FileWindow();
      into->taken = true;
      into->fileMode = frame->FileMode();
      into->path = w->Path();
      into->treePath = frame->TreePathBar()->Path();
      into->status = win::ToUtf8(frame->StatusLine()->Text());
      into->cursor = w->Cursor();
      into->count = w->Count();
      into->dirCount = w->DirCount();
      into->markCount = w->MarkCount();
      into->markedBytes = w->MarkedBytes();
      into->totalBytes = w->TotalBytes();
      for (int i = 0; i < w->Count(); ++i) {
        FileEntry e = w->EntryAt(i);
        into->names.push_back(win::ToUtf8(e.FullName()));
        into->hostNames.push_back(w->HostNameAt(i));
        into->marked.push_back(e.IsMarked());
      }
    }
    win::test::PressButton(d.dialog, IDOK);
  });
  return "command 103";
}

}  // namespace filestest
