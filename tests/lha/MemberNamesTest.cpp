// The names members are listed under: DOS names as they are, aliases for the rest, each
// alias the lowest free number of its form, however many members share a name.
#include "modules/lha/MemberNames.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::vector<lha::MemberHeader> Members(const std::vector<std::string>& names) {
  std::vector<lha::MemberHeader> members;
  for (const auto& n : names) {
    lha::MemberHeader m;
    m.methodId = "-lh0-";
    m.method = lha::Method::Lh0;
    m.name = n;
    members.push_back(m);
  }
  return members;
}

TEST(MemberNames, AliasesTakeTheLowestFreeNumberAndShortenForMoreDigits) {
  // Twelve of one long name, a DOS name that is one of their aliases, a long name whose
  // aliases have the same form (it waits for a free number), and one of a form of its own.
  std::vector<std::string> names(12, "abcdefghij.txt");
  names.insert(names.begin() + 5, "ABCDEF~3.TXT");
  names.push_back("abcdefXYZ.txt");
  names.push_back("abcdeXYZW.txt");
  const std::vector<std::string> expected = {
      "ABCDEF~1.TXT", "ABCDEF~2.TXT", "ABCDEF~4.TXT", "ABCDEF~5.TXT", "ABCDEF~6.TXT",
      "ABCDEF~3.TXT", "ABCDEF~7.TXT", "ABCDEF~8.TXT", "ABCDEF~9.TXT", "ABCDE~10.TXT",
      "ABCDE~11.TXT", "ABCDE~12.TXT", "ABCDE~13.TXT", "ABCDE~14.TXT", "ABCDEX~1.TXT"};
  EXPECT_EQ(lha::ListedNames(Members(names)), expected);
}

TEST(MemberNames, TwentyThousandMembersOfOneNameGetDistinctAliasesInTurn) {
  auto listed = lha::ListedNames(Members(std::vector<std::string>(20000, "A B")));
  ASSERT_EQ(listed.size(), 20000u);
  EXPECT_EQ(listed[0], "AB~1");
  EXPECT_EQ(listed[8], "AB~9");
  EXPECT_EQ(listed[9], "AB~10");
  EXPECT_EQ(listed[19999], "AB~20000");
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), 20000u);
  auto found =
      lha::FindMember(Members(std::vector<std::string>(20000, "A B")), listed, " ab~12345 ");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, 12344u);
}

}  // namespace
