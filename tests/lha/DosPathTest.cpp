// The module's own path resolution: DOS paths through the DOS layer, as the system passes
// them, with a drive C: made for the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "modules/lha/DosPathResolver.h"
#include "modules/lha/LhaModule.h"
#include "platform/dos/DirTable.h"
#include "platform/dos/Drives.h"
#include "tests/lha/CommandTestUtil.h"
#include "tests/lha/HostTestUtil.h"
#include "tests/support/DirectoryReads.h"

namespace {

using namespace lhatest;
namespace fs = std::filesystem;

class DosPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(m_root / "win");
    fs::create_directories(m_root / "c/data");
    fs::create_directories(m_root / "c/arc");
    fs::create_directories(m_root / "c/out");
    WriteText(m_root / "win/SYSTEM.INI", "[Drives]\r\nC=" + (m_root / "c") + "\r\n");
    setenv("NUVW_WINDIR", (m_root / "win").c_str(), 1);
    dos::ReloadDrives();
    dos::InvalidateAllDirTables();
  }

  // LhaCommand as the system calls it: one buffer, DOS paths.
  CommandOutput Dos(const std::string& line, size_t size = 6960) {
    std::vector<char> buf(size, '\0');
    line.copy(buf.data(), size - 1);
    int rc = LhaCommand(buf.data(), buf.data(), static_cast<WORD>(size));
    return {rc, std::string(buf.data())};
  }

  TempDir m_root;
};

TEST_F(DosPaths, CommandsTakeDrivesAndAliases) {
  auto text = TextData(4000, 1);
  WriteBytes(m_root / "c/data/Long File Name.txt", text);
  WriteText(m_root / "c/data/readme.txt", "read me");
  ASSERT_EQ(Dos("a C:\\ARC\\NEW.LZH C:\\DATA\\LONGFI~1.TXT", 165).rc, 0);
  ASSERT_EQ(Dos("a C:\\ARC\\NEW.LZH C:\\DATA\\README.TXT", 165).rc, 0);
  auto l = ParseAsSystem(Dos("C:\\ARC\\NEW.LZH").text);
  ASSERT_EQ(l.count, 2);
  EXPECT_EQ(l.records[0].name, " LONGFI~1.TXT ");  // stored as DOS names it
  EXPECT_EQ(l.records[1].name, " README.TXT   ");

  // A file DOS shows under the member's name is the one replaced.
  WriteText(m_root / "c/out/ReadMe.Txt", "old");
  ASSERT_EQ(Dos("e C:\\ARC\\NEW.LZH C:\\OUT\\ " + l.records[1].name, 190).rc, 0);
  auto got = ReadBytes(m_root / "c/out/ReadMe.Txt");
  EXPECT_EQ(std::string(got.begin(), got.end()), "read me");
  EXPECT_FALSE(Exists(m_root / "c/out/readme.txt"));

  // The alias was seen as the name of a long one: the long name comes back.
  ASSERT_EQ(Dos("e C:\\ARC\\NEW.LZH C:\\OUT\\ LONGFI~1.TXT", 190).rc, 0);
  EXPECT_TRUE(ReadBytes(m_root / "c/out/Long File Name.txt") == text);

  ASSERT_EQ(Dos("d C:\\ARC\\NEW.LZH README.TXT", 110).rc, 0);
  EXPECT_EQ(ParseAsSystem(Dos("C:\\ARC\\NEW.LZH").text).count, 1);
  // The root of a drive as target, passed without a second backslash.
  ASSERT_EQ(Dos("e C:\\ARC\\NEW.LZH C:\\ LONGFI~1.TXT", 190).rc, 0);
  EXPECT_TRUE(ReadBytes(m_root / "c/Long File Name.txt") == text);
}

// Each extracted member is a new name in the target directory: the directory's table is
// told of it, not read again, and no leftover sweep reads it per member either.
TEST_F(DosPaths, ExtractingManyMembersReadsTheTargetDirectoryOnce) {
  constexpr int kMembers = 60;
  std::vector<CraftedMember> members;
  for (int i = 0; i < kMembers; ++i)
    members.push_back(Stored("M" + std::to_string(i) + ".TXT", {'m'}));
  WriteBytes(m_root / "c/arc/many.lzh", CraftArchive(members));
  WriteText(m_root / "c/out/M0.TXT", "old");
  testsupport::DirectoryReads reads(m_root / "c/out");
  ASSERT_TRUE(reads.watching());
  for (int i = 0; i < kMembers; ++i)
    ASSERT_EQ(Dos("e C:\\ARC\\MANY.LZH C:\\OUT\\ M" + std::to_string(i) + ".TXT", 190).rc, 0) << i;
  // A read of the table and a sweep; a slow moment may cost the table one more read.
  EXPECT_LE(reads.Take(), 4);
  EXPECT_EQ(ReadBytes(m_root / "c/out/M0.TXT"), std::vector<uint8_t>{'m'});
  EXPECT_EQ(ReadBytes(m_root / "c/out/m59.txt"), std::vector<uint8_t>{'m'});
  // The new names are known to the DOS view as they are on disk.
  auto table = dos::GetDirTable(m_root / "c/out");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->entries.size(), static_cast<size_t>(kMembers));
  EXPECT_TRUE(table->FindDos("M59.TXT"));
}

TEST_F(DosPaths, UnknownDrivesAndMissingArchivesFail) {
  EXPECT_NE(Dos("Q:\\NONE.LZH").rc, 0);
  EXPECT_NE(Dos("C:\\ARC\\NONE.LZH").rc, 0);
  EXPECT_NE(Dos("e C:\\ARC\\NONE.LZH C:\\OUT\\ A.TXT", 190).rc, 0);
}

}  // namespace

namespace {

TEST_F(DosPaths, ReachableAsOrdinalOneOfLhaDll) {
  lha::RegisterLhaModule();
  HINSTANCE h = LoadLibrary("LHA.DLL");
  ASSERT_GE(HandleValue(h), 32u);
  auto proc = win::ProcAs<lha::LhaCommandProc>(GetProcAddress(h, MAKEINTRESOURCE(1)));
  ASSERT_NE(proc, nullptr);
  WriteBytes(m_root / "c/arc/one.lzh", CraftArchive({Stored("ONE.TXT", {'1'})}));
  char buf[6960] = "C:\\ARC\\ONE.LZH";
  EXPECT_EQ(proc(buf, buf, sizeof buf), 0);
  EXPECT_EQ(ParseAsSystem(buf).count, 1);
  FreeLibrary(h);
  win::ResetModules();
}

}  // namespace
