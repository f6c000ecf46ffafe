#include "DosFixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>

#include "platform/dos/Drives.h"
#include "platform/dos/Files.h"
#include "platform/dos/Find.h"
#include "platform/dos/Tunnel.h"

namespace dostest {

namespace fs = std::filesystem;

void DosFixture::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  m_base = fs::temp_directory_path() / (std::string("nuvw-dos-") + std::to_string(getpid()) + "-" +
                                        info->test_suite_name() + "-" + info->name());
  fs::remove_all(m_base);
  fs::create_directories(m_base / "windir");
  m_c = m_base / "c";
  fs::create_directories(m_c);
  setenv("NUVW_WINDIR", (m_base / "windir").c_str(), 1);
  UseDrives({"C=" + m_c.string()});
  dos::ForgetTunnelledNames();
}

void DosFixture::TearDown() {
  std::error_code ec;
  for (auto& e : fs::recursive_directory_iterator(m_base, ec))
    fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(m_base, ec);
  unsetenv("NUVW_WINDIR");
  dos::ReloadDrives();
}

void DosFixture::UseDrives(const std::vector<std::string>& lines) {
  std::ofstream ini(m_base / "windir" / "SYSTEM.INI", std::ios::binary);
  ini << "[boot]\r\n[Drives]\r\n";
  for (const auto& l : lines) ini << l << "\r\n";
  ini.close();
  dos::ReloadDrives();
}

fs::path DosFixture::MakeFile(const std::string& rel, const std::string& bytes) {
  fs::path p = m_c / rel;
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
  return p;
}

fs::path DosFixture::MakeDir(const std::string& rel) {
  fs::create_directories(m_c / rel);
  return m_c / rel;
}

std::vector<std::string> DosFixture::Find(const std::string& pattern, unsigned attrib) {
  std::vector<std::string> names;
  dos::find_t f{};
  for (unsigned r = dos::_dos_findfirst(pattern.c_str(), attrib, &f); r == 0;
       r = dos::_dos_findnext(&f))
    names.push_back(f.name);
  return names;
}

std::string DosFixture::ReadAll(int handle) {
  std::string out;
  char buffer[4096];
  unsigned read = 0;
  unsigned err = 0;
  while ((err = dos::_dos_read(handle, buffer, sizeof buffer, &read)) == 0 && read > 0)
    out.append(buffer, read);
  EXPECT_EQ(err, 0u);
  return out;
}

}  // namespace dostest
