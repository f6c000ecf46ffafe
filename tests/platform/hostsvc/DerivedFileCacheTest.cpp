/*
 * Checks a cache that keeps on disk what a maker derives from a source file. The fixture's maker
 * counts its runs, so each test can tell bytes served from the cache from bytes made anew. A copy
 * is used while it matches its source's name, size and time and is undamaged; otherwise it is made
 * and written again. A cache that cannot be written costs only the saving, while a missing source
 * or a failed maker gives null. The last test checks where the cache folder lies, from the
 * environment.
 */
#include "platform/hostsvc/DerivedFileCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, with no error.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the caller goes on.
void WriteAll(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// Null gets a text of its own, so that it is not mistaken for an empty result.
std::string Text(const std::shared_ptr<const hostsvc::FileBytes>& bytes) {
  return bytes ? std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size())
               : std::string("(none)");
}

// A source, a cache folder and a maker that turns the source upper case and counts its runs.
class DerivedFileCache : public ::testing::Test {
 protected:
  // The cache folder is named but not created; the first Get has to bring it about.
  void SetUp() override {
    root = fs::temp_directory_path() / ("nuvw-derived-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    source = (root / "font.gz").string();
    cache = (root / "cache").string();
    WriteAll(source, "abc\ndef");
  }
  void TearDown() override { fs::remove_all(root); }

  std::shared_ptr<const hostsvc::FileBytes> Get() {
    return hostsvc::DerivedFile(source, cache, "fonts",
                                [this](const std::string& from, std::vector<unsigned char>* out) {
                                  ++made;
                                  for (char c : ReadAll(from))
                                    out->push_back(static_cast<unsigned char>(std::toupper(c)));
                                  return true;
                                });
  }
  // Takes the first entry, so it relies on there being one copy. The folder must exist, as the
  // iterator throws otherwise: call Get first.
  fs::path CacheFile() const {
    for (const auto& e : fs::directory_iterator(fs::path(cache) / "fonts")) return e.path();
    return {};
  }

  fs::path root;
  std::string source, cache;
  int made = 0;
};

TEST_F(DerivedFileCache, MadeOnceThenMappedFromTheCache) {
  EXPECT_EQ(Text(Get()), "ABC\nDEF");
  EXPECT_EQ(made, 1);
  ASSERT_FALSE(CacheFile().empty());
  EXPECT_EQ(Text(Get()), "ABC\nDEF");
  EXPECT_EQ(made, 1);
  // No temporary file is left beside the copy.
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(cache) / "fonts"), {}), 1);
}

TEST_F(DerivedFileCache, AChangedSourceIsMadeAgain) {
  Get();
  struct Change {
    const char* what;
    std::function<void()> apply;
    const char* expected;
  };
  // The order matters: "pq" has the same size as the "xy" written before it, so only the time can
  // give it away. It is moved on 5 seconds because two quick writes may carry the same time.
  const Change changes[] = {
      {"other size", [&] { WriteAll(source, "xy"); }, "XY"},
      {"same size, other time",
       [&] {
         WriteAll(source, "pq");
         fs::last_write_time(source, fs::last_write_time(source) + std::chrono::seconds(5));
       },
       "PQ"},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    int before = made;
    c.apply();
    EXPECT_EQ(Text(Get()), c.expected);
    EXPECT_EQ(made, before + 1);
    EXPECT_EQ(Text(Get()), c.expected);  // and the new copy is cached
    EXPECT_EQ(made, before + 1);
  }
}

TEST_F(DerivedFileCache, ADamagedCopyIsIgnoredAndWrittenAgain) {
  struct Damage {
    const char* what;
    std::function<std::string(const std::string&)> apply;
  };
  // The last 7 bytes are the content, "ABC\nDEF", so cutting 7 leaves the header alone.
  const Damage damages[] = {
      {"empty", [](const std::string&) { return std::string(); }},
      {"cut short", [](const std::string& s) { return s.substr(0, s.size() - 1); }},
      {"grown", [](const std::string& s) { return s + "!"; }},
      {"header only", [](const std::string& s) { return s.substr(0, s.size() - 7); }},
      {"header cut", [](const std::string& s) { return s.substr(0, 20); }},
      {"another source's copy",
       [](const std::string& s) {
         std::string t = s;
         // The copy holds its source's name, which this turns into "gont.gz" at the same length.
         // If the name were not in the copy, find would give npos and the index would be out of
         // range.
         t[t.find("font.gz")] = 'g';
         return t;
       }},
      {"garbage", [](const std::string& s) { return std::string(s.size(), '\n'); }},
  };
  Get();
  // Each round damages the good copy that the round before had written again.
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    fs::path file = CacheFile();
    WriteAll(file, d.apply(ReadAll(file)));
    int before = made;
    EXPECT_EQ(Text(Get()), "ABC\nDEF");
    EXPECT_EQ(made, before + 1);
    EXPECT_EQ(Text(Get()), "ABC\nDEF");
    EXPECT_EQ(made, before + 1);
  }
}

TEST_F(DerivedFileCache, WithoutAUsableCacheTheBytesAreStillMade) {
  // A plain file has the folder's name, so no "fonts" folder can be made below it and both calls
  // run the maker. An empty cache path is then tried as well.
  WriteAll(cache, "a file where the folder would be");
  EXPECT_EQ(Text(Get()), "ABC\nDEF");
  EXPECT_EQ(Text(Get()), "ABC\nDEF");
  EXPECT_EQ(made, 2);
  cache.clear();
  EXPECT_EQ(Text(Get()), "ABC\nDEF");
  EXPECT_EQ(made, 3);
}

TEST_F(DerivedFileCache, NothingForAMissingSourceOrAFailedMaker) {
  fs::remove(source);
  // The maker would read a missing source as empty and report success, so the null has to come
  // from DerivedFile.
  EXPECT_EQ(Get(), nullptr);
  WriteAll(source, "abc");
  auto failed =
      hostsvc::DerivedFile(source, cache, "fonts",
                           [](const std::string&, std::vector<unsigned char>*) { return false; });
  EXPECT_EQ(failed, nullptr);
  // The folder may be absent or empty. The existence test comes first because is_empty throws on a
  // missing path.
  EXPECT_FALSE(fs::exists(fs::path(cache) / "fonts") && !fs::is_empty(fs::path(cache) / "fonts"));
}

TEST(ProgramCacheDirectory, FollowsXdgCacheHomeThenHome) {
  // Copied into strings, since setenv and unsetenv may invalidate what getenv returned.
  std::string savedXdg = getenv("XDG_CACHE_HOME") ? getenv("XDG_CACHE_HOME") : "";
  std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
  setenv("XDG_CACHE_HOME", "/x/cache", 1);
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(hostsvc::ProgramCacheDirectory(), "/x/cache/nuvw");
  setenv("XDG_CACHE_HOME", "relative", 1);  // not absolute: ignored, as the desktop rules say
  EXPECT_EQ(hostsvc::ProgramCacheDirectory(), "/home/u/.cache/nuvw");
  unsetenv("XDG_CACHE_HOME");
  EXPECT_EQ(hostsvc::ProgramCacheDirectory(), "/home/u/.cache/nuvw");
  unsetenv("HOME");
  EXPECT_EQ(hostsvc::ProgramCacheDirectory(), "");
  // An empty saved value stands for a variable that was not set, and it is left unset.
  if (!savedXdg.empty()) setenv("XDG_CACHE_HOME", savedXdg.c_str(), 1);
  if (!savedHome.empty()) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
