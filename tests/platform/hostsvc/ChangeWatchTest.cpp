// The host change watches: what each kind of watch is told, a burst told once, two watches
// of one directory, a directory that goes, and the bound on directories watched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/hostsvc/ChangeWatch.h"
#include "tests/support/ScratchTree.h"

namespace fs = std::filesystem;

namespace {

class ChangeWatchTest : public testkit::ScratchTreeTest {
 protected:
  void SetUp() override {
    ScratchTreeTest::SetUp();
    fs::create_directories(root_ / "dir" / "sub");
  }
  int Watch(const fs::path& dir, unsigned kinds) {
    return m_watch.Add(dir.string(), kinds, [this](int id) { ++m_told[id]; });
  }
  // What the watches were told by the events there are now.
  std::map<int, int> Told() {
    m_told.clear();
    m_watch.Read();
    return m_told;
  }

  hostsvc::ChangeWatch m_watch;
  std::map<int, int> m_told;
};

TEST_F(ChangeWatchTest, EachKindIsToldOnlyWhatMattersToIt) {
  struct Case {
    const char* what;
    void (*act)(const fs::path& dir);
    bool entries;
    bool directories;
  };
  const Case cases[] = {
      {"file made", [](const fs::path& d) { std::ofstream(d / "F.TXT") << "x"; }, true, false},
      {"file renamed", [](const fs::path& d) { fs::rename(d / "F.TXT", d / "G.TXT"); }, true,
       false},
      {"file removed", [](const fs::path& d) { fs::remove(d / "G.TXT"); }, true, false},
      {"directory made", [](const fs::path& d) { fs::create_directory(d / "NEW"); }, true, true},
      {"directory renamed", [](const fs::path& d) { fs::rename(d / "NEW", d / "OLD"); }, true,
       true},
      {"directory removed", [](const fs::path& d) { fs::remove(d / "OLD"); }, true, true},
      {"below a subdirectory", [](const fs::path& d) { fs::create_directory(d / "sub" / "X"); },
       false, false},
  };
  const int entries = Watch(root_ / "dir", hostsvc::kEntryChanges);
  const int directories = Watch(root_ / "dir", hostsvc::kDirectoryChanges);
  ASSERT_GT(entries, 0);
  ASSERT_GT(directories, 0);
  EXPECT_EQ(m_watch.Directories(), 1u);  // one directory, watched once for both
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act(root_ / "dir");
    std::map<int, int> told = Told();
    EXPECT_EQ(told.count(entries), c.entries ? 1u : 0u);
    EXPECT_EQ(told.count(directories), c.directories ? 1u : 0u);
  }
}

TEST_F(ChangeWatchTest, ABurstIsToldOnceAndAWatchRemovedHearsNoMore) {
  const int id = Watch(root_ / "dir", hostsvc::kEntryChanges);
  for (int i = 0; i < 200; ++i) std::ofstream(root_ / "dir" / ("F" + std::to_string(i))) << i;
  EXPECT_EQ(Told(), (std::map<int, int>{{id, 1}}));
  EXPECT_TRUE(Told().empty());  // nothing new
  m_watch.Remove(id);
  EXPECT_TRUE(m_watch.Empty());
  std::ofstream(root_ / "dir" / "LATE") << "x";
  EXPECT_TRUE(Told().empty());
}

TEST_F(ChangeWatchTest, OneOfTwoWatchesOfADirectoryRemovedLeavesTheOther) {
  const int entries = Watch(root_ / "dir", hostsvc::kEntryChanges);
  const int directories = Watch(root_ / "dir", hostsvc::kDirectoryChanges);
  m_watch.Remove(directories);
  std::ofstream(root_ / "dir" / "F") << "x";
  fs::create_directory(root_ / "dir" / "D");
  EXPECT_EQ(Told(), (std::map<int, int>{{entries, 1}}));
  // The entries' watch no longer hears directories alone either, once it goes too.
  m_watch.Remove(entries);
  fs::create_directory(root_ / "dir" / "E");
  EXPECT_TRUE(Told().empty());
}

TEST_F(ChangeWatchTest, AWatchedDirectoryThatGoesTellsItsOwnerAndIsForgotten) {
  const int id = Watch(root_ / "dir" / "sub", hostsvc::kEntryChanges);
  fs::remove(root_ / "dir" / "sub");
  EXPECT_EQ(Told(), (std::map<int, int>{{id, 1}}));
  EXPECT_EQ(m_watch.Directories(), 0u);
  m_watch.Remove(id);  // its owner lets go later: nothing is left to remove
  EXPECT_TRUE(m_watch.Empty());
}

TEST_F(ChangeWatchTest, NothingThatIsNoDirectoryIsWatched) {
  std::ofstream(root_ / "FILE") << "x";
  EXPECT_EQ(Watch(root_ / "FILE", hostsvc::kEntryChanges), 0);
  EXPECT_EQ(Watch(root_ / "missing", hostsvc::kEntryChanges), 0);
  EXPECT_FALSE(m_watch.LimitReached());
}

TEST_F(ChangeWatchTest, TheBoundRefusesFurtherDirectoriesAndSaysSoOnce) {
  const size_t bound = hostsvc::ChangeWatch::kMaxDirectories;
  for (size_t i = 0; i < bound + 2; ++i) fs::create_directory(root_ / ("D" + std::to_string(i)));
  ::testing::internal::CaptureStderr();
  size_t watched = 0;
  for (size_t i = 0; i < bound + 2; ++i)
    watched += Watch(root_ / ("D" + std::to_string(i)), hostsvc::kEntryChanges) > 0;
  const std::string said = ::testing::internal::GetCapturedStderr();
  // The host's own inotify limit may come first on a busy machine: never more than ours.
  EXPECT_LE(watched, bound);
  EXPECT_TRUE(m_watch.LimitReached());
  EXPECT_NE(said.find("directories are watched for changes by other programs"), std::string::npos)
      << said;
  EXPECT_EQ(said.find("directories are watched", said.find('\n')), std::string::npos) << said;
  // A directory already watched is still taken at the bound.
  EXPECT_GT(Watch(root_ / "D0", hostsvc::kDirectoryChanges), 0);
}

}  // namespace
