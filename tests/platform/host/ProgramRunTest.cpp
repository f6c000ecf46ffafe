// The real program started headless with a script, as system tests and acceptance checks
// start it.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/NuvwProcess.h"

namespace {

testkit::NuvwRun RunSample(const std::string& script, testkit::NuvwOptions options = {}) {
  options.binary = SAMPLE_BINARY;
  return testkit::RunNuvw(script, options);
}

TEST(ProgramRun, ScriptDumpsTheScreenAndQuits) {
  testkit::NuvwRun run = RunSample("# start\nkey A\ntype b\ndump $DUMP\nquit\n");
  ASSERT_FALSE(run.timedOut) << run.stderrText;
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  std::string dump = testkit::ReadTextFile(run.dumpPath);
  EXPECT_NE(dump.find("caption=\"NUV for Windows Sample\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"KEYDOWN 41\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"CHAR 61\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"CHAR 62\""), std::string::npos) << dump;
  std::filesystem::remove_all(run.workDir);
}

TEST(ProgramRun, BadScriptLinesAreNamedAndSkipped) {
  testkit::NuvwRun run = RunSample("kee A\nclick 1\ndump $DUMP\nquit\n");
  ASSERT_FALSE(run.timedOut) << run.stderrText;
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.stderrText.find("line 1: unknown command \"kee\""), std::string::npos)
      << run.stderrText;
  EXPECT_NE(run.stderrText.find("line 2: click takes 2 numbers"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(run.dumpPath));
  std::filesystem::remove_all(run.workDir);
}

TEST(ProgramRun, UnknownOptionsAndMissingScriptsEndWithStatusTwo) {
  testkit::NuvwOptions options;
  options.arguments = "--frobnicate";
  testkit::NuvwRun run = RunSample("quit\n", options);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.stderrText.find("unknown option '--frobnicate'"), std::string::npos)
      << run.stderrText;
  EXPECT_NE(run.stderrText.find("usage: nuvw"), std::string::npos);
  std::filesystem::remove_all(run.workDir);

  options.arguments = "--script /nonexistent/script.txt";  // the later --script wins
  run = RunSample("quit\n", options);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.stderrText.find("cannot read script"), std::string::npos) << run.stderrText;
  std::filesystem::remove_all(run.workDir);
}

}  // namespace
