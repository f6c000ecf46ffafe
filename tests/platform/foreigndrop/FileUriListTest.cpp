#include "platform/host/FileUriList.h"

#include <gtest/gtest.h>

namespace {

TEST(FileUri, EncodesEveryByteOutsideTheUnreservedSet) {
  struct Case {
    const char* path;
    const char* uri;
  };
  const Case cases[] = {
      {"/home/u/a.txt", "file:///home/u/a.txt"},
      {"/home/u/A long name.text", "file:///home/u/A%20long%20name.text"},
      {"/x/100%#?;&+=.txt", "file:///x/100%25%23%3F%3B%26%2B%3D.txt"},
      {"/x/日本.txt", "file:///x/%E6%97%A5%E6%9C%AC.txt"},
      {"/x/~a_b-c", "file:///x/~a_b-c"},
      {"/x/\\y", "file:///x/%5Cy"},
      {"/x/\r\n", "file:///x/%0D%0A"},  // a line break in a name cannot end the entry
  };
  for (const Case& c : cases) EXPECT_EQ(host::FileUri(c.path), c.uri) << c.path;
}

TEST(FileUriList, OneLinePerAbsolutePathEachEndedByCrLf) {
  EXPECT_EQ(host::FileUriList({"/a b", "relative/x", "", "/c"}), "file:///a%20b\r\nfile:///c\r\n");
  EXPECT_EQ(host::FileUriList({}), "");
}

}  // namespace
