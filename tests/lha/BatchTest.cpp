// A batch of calls on one archive: the dialog extracts each selected member with a call of
// its own. The archive is read and parsed once for them all, read again whenever its file
// changed (whoever changed it), and let go when the module is unloaded.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

#include "modules/lha/LhaModule.h"
#include "modules/lha/LoadedArchive.h"
#include "tests/lha/CommandTestUtil.h"
#include "tests/lha/HostTestUtil.h"

namespace {

using namespace lhatest;
namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

std::string Text(const std::string& path) {
  auto b = ReadBytes(path);
  return {b.begin(), b.end()};
}

// A file just written may change again within its time stamp: it is kept only once it has
// been still for a while.
void LetSettle() {
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

// Two digits keep the names of all 60 members equally long, from M00.TXT to M59.TXT.
std::string Name(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "M%02d.TXT", i);
  return name;
}

TEST(Batch, EveryExtractOfABatchUsesOneParse) {
  TempDir dir;
  fs::create_directory(dir / "out");
  constexpr int kMembers = 60;
  std::vector<CraftedMember> members;
  for (int i = 0; i < kMembers; ++i) members.push_back(Stored(Name(i), Bytes("member " + Name(i))));
  std::string arc = dir / "many.lzh";
  WriteBytes(arc, CraftArchive(members));
  // Without the pause the archive would count as freshly written and not be kept, and the single
  // parse expected below could not be relied on.
  LetSettle();

  // The counter runs on across tests in the same process, so only its difference is meaningful.
  size_t before = lha::ArchiveParses();
  for (int i = 0; i < kMembers; ++i)
    ASSERT_EQ(RunCommand("e " + arc + " " + (dir / "out/") + " " + Name(i), 190).rc, 0) << i;
  EXPECT_EQ(lha::ArchiveParses() - before, 1u);
  // Every seventh member is enough to show that each call got its own data out of the shared
  // parse, not that of the first call.
  for (int i = 0; i < kMembers; i += 7) {
    std::string lower = Name(i);
    // Members are stored with upper-case names, but their extracted files have lower-case ones.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Text(dir / ("out/" + lower)), "member " + Name(i));
  }
}

TEST(Batch, AChangedArchiveIsReadAgain) {
  // The contents used here, "one" and "two", have the same length and are stored unpacked, so the
  // archive's size does not give the change away.
  auto archiveWith = [](const std::string& a) {
    return CraftArchive({Stored("A.TXT", Bytes(a)), Stored("B.TXT", Bytes("bbb"))});
  };
  // Another program's change that keeps the size and puts the modification time back.
  auto sameSizeAndTime = [&](const std::string& arc, bool inPlace) {
    struct stat old {};
    // ASSERT macros return from the enclosing function, here only from the lambda, which therefore
    // has to return void.
    ASSERT_EQ(stat(arc.c_str(), &old), 0);
    std::string written = inPlace ? arc : arc + ".new";
    WriteBytes(written, archiveWith("two"));
    // Putting back the access and modification times leaves only traces that utimensat cannot
    // restore: the status change time, and after a rename also another inode.
    timespec times[2] = {old.st_atim, old.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, written.c_str(), times, 0), 0);
    if (!inPlace) fs::rename(written, arc);
  };
  struct Case {
    const char* change;
    std::function<void(const TempDir&, const std::string&)> make;
    const char* after;  // A.TXT's contents then; null when it is gone
  } cases[] = {
      {"our add replacing it",
       [](const TempDir& dir, const std::string& arc) {
         WriteText(dir / "A.TXT", "new");
         ASSERT_EQ(RunCommand("a " + arc + " " + (dir / "A.TXT"), 165).rc, 0);
       },
       "new"},
      {"our delete of it",
       [](const TempDir&, const std::string& arc) {
         ASSERT_EQ(RunCommand("d " + arc + " A.TXT", 110).rc, 0);
       },
       nullptr},
      {"rewritten in place",
       [&](const TempDir&, const std::string& arc) { sameSizeAndTime(arc, true); }, "two"},
      {"renamed over", [&](const TempDir&, const std::string& arc) { sameSizeAndTime(arc, false); },
       "two"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    fs::create_directory(dir / "out");
    std::string arc = dir / "a.lzh";
    WriteBytes(arc, archiveWith("one"));
    // The first extract must leave the archive kept. Otherwise the second would read it again in
    // any case, and the test would prove nothing about noticing a change.
    LetSettle();
    std::string extract = "e " + arc + " " + (dir / "out/") + " A.TXT";
    ASSERT_EQ(RunCommand(extract, 190).rc, 0) << c.change;
    ASSERT_EQ(Text(dir / "out/a.txt"), "one");
    c.make(dir, arc);
    // The same command runs again over the existing out/a.txt, so a stale parse would show as
    // "one" once more.
    auto again = RunCommand(extract, 190);
    if (c.after) {
      EXPECT_EQ(again.rc, 0) << c.change << ": " << again.text;
      EXPECT_EQ(Text(dir / "out/a.txt"), c.after) << c.change;
    } else {
      // Only the return code is checked, because a.txt from the first extract is still in the
      // output folder.
      EXPECT_NE(again.rc, 0) << c.change;
    }
  }
}

TEST(Batch, UnloadingTheModuleLetsTheArchiveGo) {
  lha::HostPathResolver paths;
  lha::SetModulePaths(&paths);
  lha::RegisterLhaModule();
  TempDir dir;
  std::string arc = dir / "a.lzh";
  WriteBytes(arc, CraftArchive({Stored("A.TXT", Bytes("aaa"))}));
  LetSettle();
  auto list = [&](HINSTANCE lha) {
    // The command procedure is looked up by its ordinal, 1, not by a name.
    auto proc = win::ProcAs<lha::LhaCommandProc>(GetProcAddress(lha, MAKEINTRESOURCE(1)));
    std::vector<char> buffer(8192);
    // std::string::copy writes no terminator; the vector starts out zeroed and its last byte is
    // left free, so the command still ends in a zero. The same buffer then takes the output.
    arc.copy(buffer.data(), buffer.size() - 1);
    return proc(buffer.data(), buffer.data(), static_cast<WORD>(buffer.size()));
  };

  size_t before = lha::ArchiveParses();
  // This handle keeps the module loaded while each call in the loop loads and frees it for itself,
  // so the inner FreeLibrary calls never unload it.
  HINSTANCE held = LoadLibrary("LHA.DLL");
  for (int i = 0; i < 3; ++i) {
    HINSTANCE call = LoadLibrary("LHA.DLL");
    EXPECT_EQ(list(call), 0);
    FreeLibrary(call);
  }
  EXPECT_EQ(lha::ArchiveParses() - before, 1u) << "kept while the module stays loaded";
  // The last handle goes here, and with it the kept archive, although the file itself has not
  // changed.
  FreeLibrary(held);
  HINSTANCE again = LoadLibrary("LHA.DLL");
  EXPECT_EQ(list(again), 0);
  FreeLibrary(again);
  EXPECT_EQ(lha::ArchiveParses() - before, 2u) << "read again once unloaded";
  win::ResetModules();
  // paths is a local of this test, so the module must not keep pointing to it after the return.
  lha::SetModulePaths(nullptr);
}

}  // namespace
