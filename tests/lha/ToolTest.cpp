// The archiver tool under a file-size limit (`ulimit -f` in the shell that starts it): an
// extract or a change that would pass the limit fails with a clear text, like one on a full
// disk, instead of the tool being killed; the old files stay and no temporary file is left.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/lha/HostTestUtil.h"

namespace {

using namespace lhatest;
namespace fs = std::filesystem;

struct ToolRun {
  int status = -1;  // exit status; -1 when killed
  std::string out;
};

// `ulimit -f 32`: 16 or 32 KB, as the shell counts blocks.
ToolRun RunLimited(const std::string& args) {
  std::string command = "ulimit -f 32; exec '" NUVW_LHA "' " + args + " 2>&1";
  ToolRun run;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return run;
  char buf[512];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) run.out.append(buf, n);
  int status = pclose(p);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Tool, WritesPastTheFileSizeLimitFailAsOnAFullDisk) {
  TempDir root;
  fs::create_directories(root / "out");
  std::string arc = root / "big.lzh";
  auto big = RandomData(200000, 7);  // stored: no smaller when packed
  WriteBytes(arc, CraftArchive({Stored("BIG.BIN", big), Stored("SMALL.TXT", {'s'})}));
  auto archive = ReadBytes(arc);
  WriteText(root / "out/big.bin", "old contents");

  ToolRun e = RunLimited("e '" + arc + "' '" + (root / "out/") + "' BIG.BIN");
  EXPECT_EQ(e.status, 1) << "killed by the limit? " << e.out;
  EXPECT_NE(e.out.find("LHA: disk full or file too large: BIG.BIN"), std::string::npos) << e.out;
  auto kept = ReadBytes(root / "out/big.bin");
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "old contents");
  EXPECT_EQ(Entries(root / "out"), std::vector<std::string>{"big.bin"});

  // The rewrite of the archive without its small member passes the limit as well.
  ToolRun d = RunLimited("d '" + arc + "' SMALL.TXT");
  EXPECT_EQ(d.status, 1) << d.out;
  EXPECT_NE(d.out.find("disk full or file too large"), std::string::npos) << d.out;
  EXPECT_TRUE(ReadBytes(arc) == archive);
  EXPECT_EQ(Entries(root.path()), (std::vector<std::string>{"big.lzh", "out"}));

  // Below the limit the same tool works.
  ToolRun small = RunLimited("e '" + arc + "' '" + (root / "out/") + "' SMALL.TXT");
  EXPECT_EQ(small.status, 0) << small.out;
  EXPECT_TRUE(ReadBytes(root / "out/small.txt") == std::vector<uint8_t>{'s'});
}

}  // namespace

namespace {

// The tool has no 16-bit buffer: a listing of 2,000 members shows every one of them.
TEST(Tool, ListsEveryMemberOfALargeArchive) {
  TempDir root;
  std::vector<CraftedMember> members;
  for (int i = 0; i < 2000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "M%04d.TXT", i);
    members.push_back(Stored(name, {'x'}));
  }
  std::string arc = root / "many.lzh";
  WriteBytes(arc, CraftArchive(members));
  ToolRun run = RunLimited("'" + arc + "'");
  EXPECT_EQ(run.status, 0);
  size_t lines = 0;
  for (size_t at = run.out.find("\n M"); at != std::string::npos; at = run.out.find("\n M", at + 1))
    ++lines;
  EXPECT_EQ(lines, 2000u);
  EXPECT_NE(run.out.find(" M1999.TXT"), std::string::npos);
  EXPECT_NE(run.out.find(" 2000 files"), std::string::npos);
}

}  // namespace

namespace {

// The flushes of one run of the tool, counted by strace; -1 when it cannot trace.
int Flushes(const TempDir& root, const std::string& args) {
  std::string log = root / "strace.log";
  // LeakSanitizer cannot run under a tracer; the leak check is the other tests' job.
  std::string command =
      "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -e trace=fsync,fdatasync,sync_file_range -o '" +
      log + "' '" NUVW_LHA "' " + args + " > /dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return -1;
  std::ifstream in(log);
  int flushes = 0;
  for (std::string line; std::getline(in, line);)
    if (line.find("sync") != std::string::npos) ++flushes;
  std::filesystem::remove(log);
  return flushes;
}

// A new file is whole once renamed into place; only one that replaces a file is flushed
// first, so that a crash leaves the old one or the new one.
TEST(Tool, AnExtractedFileIsFlushedOnlyWhenItReplacesOne) {
  if (std::system("command -v strace > /dev/null 2>&1") != 0) GTEST_SKIP() << "no strace";
  TempDir root;
  fs::create_directories(root / "out");
  std::string arc = root / "a.lzh";
  WriteBytes(arc, CraftArchive({Stored("A.TXT", {'a'})}));
  std::string extract = "e '" + arc + "' '" + (root / "out/") + "' A.TXT";
  int first = Flushes(root, extract);
  if (first < 0) GTEST_SKIP() << "strace cannot trace here";
  EXPECT_EQ(first, 0) << "a new file";
  EXPECT_EQ(Flushes(root, extract), 1) << "a file replaced";
  EXPECT_TRUE(ReadBytes(root / "out/a.txt") == std::vector<uint8_t>{'a'});
}

}  // namespace
