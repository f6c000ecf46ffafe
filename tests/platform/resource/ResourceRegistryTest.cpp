#include "platform/win/resource/ResourceRegistry.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/win/resource/WinResource.h"

namespace {

using win::res::Layer;

class ResourceRegistryTest : public ::testing::Test {
 protected:
  void TearDown() override {
    win::res::RemoveResources(Layer::Program);
    win::res::RemoveResources(Layer::Platform);
  }
};

TEST_F(ResourceRegistryTest, LoadStringCutsToTheBufferOnACharacterBoundary) {
  // エラー is three double-byte characters: six bytes.
  ASSERT_EQ(win::res::AddResources("STRINGTABLE 4 \"エラー\" 6 \"\" END", "t"), "");
  struct Case {
    int size;
    int length;
  };
  for (Case c : {Case{100, 6}, Case{7, 6}, Case{6, 4}, Case{4, 2}, Case{2, 0}, Case{1, 0}}) {
    char buf[100];
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(LoadString(nullptr, 4, buf, c.size), c.length) << c.size;
    EXPECT_EQ(std::strlen(buf), static_cast<size_t>(c.length)) << c.size;
    EXPECT_EQ(std::memcmp(buf, "\x83\x47\x83\x89\x81\x5B", c.length), 0);
  }
  char buf[10] = "junk";
  EXPECT_EQ(LoadString(nullptr, 99, buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(LoadString(nullptr, 6, buf, sizeof buf), 0);
  EXPECT_EQ(LoadString(nullptr, 4, nullptr, 10), 0);
}

TEST_F(ResourceRegistryTest, ProgramResourcesComeBeforeThePlatformsAndLaterBeforeEarlier) {
  ASSERT_EQ(win::res::AddResources("STRINGTABLE 1 \"platform\" 2 \"p2\" END", "p", Layer::Platform),
            "");
  ASSERT_EQ(win::res::AddResources("STRINGTABLE 1 \"first\" END", "a"), "");
  ASSERT_EQ(win::res::AddResources("STRINGTABLE 1 \"second\" END", "b"), "");
  char buf[20];
  LoadString(nullptr, 1, buf, sizeof buf);
  EXPECT_STREQ(buf, "second");
  LoadString(nullptr, 2, buf, sizeof buf);
  EXPECT_STREQ(buf, "p2");
  // A bad text adds nothing.
  EXPECT_NE(win::res::AddResources("STRINGTABLE 1 \"third\" 2 END", "c"), "");
  LoadString(nullptr, 1, buf, sizeof buf);
  EXPECT_STREQ(buf, "second");
}

TEST_F(ResourceRegistryTest, NamesByNumberHashNumberOrTextWithoutCase) {
  ASSERT_EQ(win::res::AddResources("MENU 26 END MENU \"Main\" MENUITEM \"x\" 5 END", "m"), "");
  EXPECT_NE(win::res::FindMenu(MAKEINTRESOURCE(26)), nullptr);
  EXPECT_NE(win::res::FindMenu("#26"), nullptr);
  EXPECT_EQ(win::res::FindMenu(MAKEINTRESOURCE(27)), nullptr);
  const win::res::MenuTemplate* main = win::res::FindMenu("MAIN");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->items.size(), 1u);
  EXPECT_EQ(win::res::FindMenu(nullptr), nullptr);
}

TEST_F(ResourceRegistryTest, EmbeddedTextIsCompiledIn) {
  // embedded.resource went into this binary through nuvw_embed_resources, and stays there
  // when the fixture removes what the tests added.
  EXPECT_EQ(win::res::EmbeddedResourceErrors(), "");
  char buf[20];
  EXPECT_EQ(LoadString(nullptr, 7001, buf, sizeof buf), 8);
}

}  // namespace
