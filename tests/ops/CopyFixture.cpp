#include "tests/ops/CopyFixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/dos/Dos.h"
#include "platform/win/dlg/DialogTestHooks.h"

namespace opstest {

void CopyFixture::SetUp() {
  ProgramFixture::SetUp();
  win::test::ClearModalDialogHandlers();
  win::test::ClearModalHistory();
  fs::remove_all(DriveC() / "DOCS");
  std::ofstream(WinDir() / "SYSTEM.INI")
      << "[boot]\r\n[Drives]\r\nC=" << DriveC().string() << "\r\nD=" << (root_ / "d").string()
      << "\r\nE=" << DriveC().string() << "\r\nZ=/\r\n";
  dos::ReloadDrives();
  shm_ = fs::path("/dev/shm") / ("n" + std::to_string(getpid() % 10000000));
  fs::remove_all(shm_);
}

void CopyFixture::TearDown() {
  fs::remove_all(shm_);
  ProgramFixture::TearDown();
}

fs::path CopyFixture::Host(const std::string& dosPath) const {
  fs::path base = dosPath[0] == 'D' ? root_ / "d" : DriveC();
  std::string rest = dosPath.substr(3);
  std::replace(rest.begin(), rest.end(), '\\', '/');
  return rest.empty() ? base : base / rest;
}

void CopyFixture::Write(const std::string& dosPath, const std::string& content, int attrib,
                        Stamp stamp) {
  fs::create_directories(Host(dosPath).parent_path());
  std::ofstream(Host(dosPath), std::ios::binary) << content;
  if (stamp.date) SetStamp(dosPath, stamp);
  if (attrib >= 0) dos::_dos_setfileattr(dosPath.c_str(), static_cast<unsigned>(attrib));
}

std::string CopyFixture::Read(const std::string& dosPath) const {
  std::ifstream in(Host(dosPath), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

unsigned CopyFixture::Attrib(const std::string& dosPath) const {
  unsigned a = 0xFFFF;
  dos::_dos_getfileattr(dosPath.c_str(), &a);
  return a;
}

Stamp CopyFixture::StampOf(const std::string& dosPath) const {
  dos::find_t f{};
  if (dos::_dos_findfirst(dosPath.c_str(), 0x27, &f) != 0) return {};
  return {f.wr_date, f.wr_time};
}

void CopyFixture::SetStamp(const std::string& dosPath, Stamp stamp) const {
  int h = 0;
  ASSERT_EQ(dos::_dos_open(dosPath.c_str(), dos::OPEN_READ, &h), 0u) << dosPath;
  dos::_dos_setftime(h, stamp.date, stamp.time);
  dos::_dos_close(h);
}

std::string CopyFixture::Entries(const std::string& dosDir) const {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(Host(dosDir))) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

}  // namespace opstest
