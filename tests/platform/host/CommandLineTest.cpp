#include <gtest/gtest.h>

#include <vector>

#include "platform/host/CommandLine.h"

namespace host {
namespace {

ParsedOptions Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "nuvw");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(ParseCommandLine, OptionsAndTheProgramsArguments) {
  ParsedOptions p = Parse({"--headless", "--script", "s.txt", "--scale", "2", "D:"});
  ASSERT_TRUE(p.options) << p.error;
  EXPECT_TRUE(p.options->headless);
  EXPECT_EQ(p.options->scriptPath, "s.txt");
  EXPECT_EQ(p.options->scale, 2);
  EXPECT_EQ(p.options->programCommandLine, "D:");

  p = Parse({"--script=a b.txt", "--scale=3", "C:", "/x"});
  ASSERT_TRUE(p.options) << p.error;
  EXPECT_FALSE(p.options->headless);
  EXPECT_EQ(p.options->scriptPath, "a b.txt");
  EXPECT_EQ(p.options->scale, 3);
  EXPECT_EQ(p.options->programCommandLine, "C: /x");

  p = Parse({"--", "--headless", "-"});
  ASSERT_TRUE(p.options) << p.error;
  EXPECT_FALSE(p.options->headless);
  EXPECT_EQ(p.options->programCommandLine, "--headless -");

  p = Parse({});
  ASSERT_TRUE(p.options);
  EXPECT_EQ(p.options->programCommandLine, "");
  EXPECT_FALSE(p.options->scale);
}

TEST(ParseCommandLine, BadOptionsAreNamed) {
  struct Case {
    std::vector<const char*> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--headles"}, "unknown option '--headles'"},
      {{"-x", "C:"}, "unknown option '-x'"},
      {{"--scripts=a"}, "unknown option '--scripts=a'"},
      {{"--script"}, "--script needs a file name"},
      {{"--script="}, "--script needs a file name"},
      {{"--scale"}, "--scale needs a whole number from 1 to 8"},
      {{"--scale", "0"}, "--scale needs a whole number from 1 to 8"},
      {{"--scale", "9"}, "--scale needs a whole number from 1 to 8"},
      {{"--scale", "2x"}, "--scale needs a whole number from 1 to 8"},
  };
  for (const Case& c : cases) {
    ParsedOptions p = Parse(c.args);
    EXPECT_FALSE(p.options) << c.args[0];
    EXPECT_EQ(p.error, c.error);
  }
}

}  // namespace
}  // namespace host
