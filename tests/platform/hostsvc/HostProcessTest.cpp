#include "platform/hostsvc/HostProcess.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Waits (real time, generously) for a watched program to end.
void RunToEnd(hostsvc::HostProcess& p) {
  for (int i = 0; i < 500 && !p.Wait(20); ++i) {
  }
}

TEST(HostProcess, ArgumentsReachTheProgramAsTheyAreWithoutAShell) {
  hostsvc::HostProcess p;
  ASSERT_EQ(p.Start({"printf", "%s|", "a b", "$HOME", ";", "*"}), 0);
  RunToEnd(p);
  EXPECT_TRUE(p.Ended());
  EXPECT_EQ(p.ExitCode(), 0);
  EXPECT_EQ(p.Out(), "a b|$HOME|;|*|");
}

TEST(HostProcess, CollectsBothOutputsAndTheExitCode) {
  hostsvc::HostProcess p;
  ASSERT_EQ(p.Start({"sh", "-c", "printf out; printf err >&2; read x; exit 3"}), 0);
  RunToEnd(p);
  EXPECT_EQ(p.ExitCode(), 3);  // stdin is /dev/null: the read ends at once
  EXPECT_EQ(p.Out(), "out");
  EXPECT_EQ(p.Err(), "err");
}

TEST(HostProcess, AMissingProgramFailsToStart) {
  hostsvc::HostProcess p;
  EXPECT_EQ(p.Start({"/nonexistent/program"}), ENOENT);
  EXPECT_EQ(p.ExitCode(), -1);
  EXPECT_EQ(hostsvc::StartDetached({"/nonexistent/program"}, "/"), ENOENT);
  EXPECT_EQ(hostsvc::StartDetached({}, "/"), ENOENT);
}

TEST(HostProcess, WaitReturnsWhileTheProgramRunsAndKillEndsIt) {
  hostsvc::HostProcess p;
  ASSERT_EQ(p.Start({"sleep", "30"}), 0);
  EXPECT_FALSE(p.Wait(10));
  EXPECT_FALSE(p.Ended());
  p.Kill();
  EXPECT_TRUE(p.Ended());
  EXPECT_EQ(p.ExitCode(), -1);
}

TEST(HostProcess, ADetachedProgramRunsInItsDirectoryAndIsNotOurChild) {
  fs::path dir = fs::temp_directory_path() / ("nuvw-detached-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  ASSERT_EQ(hostsvc::StartDetached({"sh", "-c", "echo $PPID > parent.tmp && mv parent.tmp parent"},
                                   dir.string()),
            0);
  for (int i = 0; i < 500 && !fs::exists(dir / "parent"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(dir / "parent");
  int parent = 0;
  ASSERT_TRUE(in >> parent);
  EXPECT_NE(parent, getpid());
  fs::remove_all(dir);
}

}  // namespace
