// Host paths outside every drive: reached only below a directory that a host form was made
// for, never by a name typed in the form.
#include "platform/dos/HostForm.h"

#include <fstream>

#include "DosFixture.h"
#include "platform/dos/CurrentDir.h"
#include "platform/dos/Files.h"
#include "platform/dos/Find.h"

namespace fs = std::filesystem;

namespace {

// Adds two sibling directories below m_base: "out", from which the host forms are made, and
// "beside", which must stay out of reach.
class HostFormTest : public dostest::DosFixture {
 protected:
  void SetUp() override {
    DosFixture::SetUp();
    // The reachable directories are kept outside the fixture, so they are cleared before and after
    // each test; otherwise one test's forms would open paths for the next.
    dos::ForgetReachableHostDirs();
    m_out = m_base / "out";
    fs::create_directories(m_out / "inner");
    fs::create_directories(m_base / "beside");
    std::ofstream(m_out / "Long name.txt") << "long";
    std::ofstream(m_out / "inner" / "A.TXT") << "a";
    std::ofstream(m_base / "beside" / "B.TXT") << "b";
  }
  void TearDown() override {
    dos::ForgetReachableHostDirs();
    DosFixture::TearDown();
  }
  // The mask 0x37 lets hidden, system and directory entries through, so false means the path was
  // not reached.
  static bool Found(const std::string& path) {
    dos::find_t f{};
    return dos::_dos_findfirst(path.c_str(), 0x37, &f) == 0;
  }
  fs::path m_out;
};

TEST_F(HostFormTest, OnlyTheDirectoryOfAMadeFormAndWhatLiesBelowItAreReached) {
  const std::string form = dos::HostFormOf((m_out / "Long name.txt").string());
  ASSERT_EQ(form.rfind("\\\\?\\", 0), 0u) << form;
  const std::string dir = form.substr(0, form.rfind('\\'));
  const std::string up = dir.substr(0, dir.rfind('\\'));
  EXPECT_TRUE(Found(form));
  EXPECT_TRUE(Found(dir + "\\INNER\\A.TXT"));
  // Beside it and above it nothing is found, however the path is written.
  EXPECT_FALSE(Found(up + "\\BESIDE\\B.TXT"));
  // The path starts in a reachable directory, but ".." must not lead out of it.
  EXPECT_FALSE(Found(dir + "\\..\\BESIDE\\B.TXT"));
  // The same text that was found above now fails: access hangs on the record of made forms, not on
  // how the path is spelled.
  dos::ForgetReachableHostDirs();
  EXPECT_FALSE(Found(form));
}

TEST_F(HostFormTest, AReachedFileOpensButNoDriveTakesItAsCurrentDirectory) {
  const std::string form = dos::HostFormOf((m_out / "inner" / "A.TXT").string());
  int handle = -1;
  ASSERT_EQ(dos::_dos_open(form.c_str(), dos::OPEN_READ, &handle), 0u);
  char buffer[4] = {};
  unsigned read = 0;
  EXPECT_EQ(dos::_dos_read(handle, buffer, sizeof buffer, &read), 0u);
  EXPECT_EQ(std::string(buffer, read), "a");
  dos::_dos_close(handle);
  const std::string dir = form.substr(0, form.rfind('\\'));
  // The directory is reachable for opening files, yet _chdir refuses it and the current directory
  // stays at C:\.
  EXPECT_EQ(dos::_chdir(dir.c_str()), -1);
  char cwd[80];
  EXPECT_STREQ(dos::_getcwd(cwd, sizeof cwd), "C:\\");
}

}  // namespace
