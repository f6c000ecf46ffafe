/*
 * Checks the search for doubly defined types at two levels. The table test gives single source
 * texts to FindTypeDefinitions and compares names and lines. The TwiceDefinedTest cases write
 * small trees below root_ and run FindTwiceDefined over them, which adds the choice of folders,
 * the file order and the comparison across files.
 */
#include "tests/layering/TypeNames.h"
#include "tests/support/ScratchTree.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Joins name and line into one string such as "Pair:2", so one comparison covers both and keeps
// the order of the definitions.
std::vector<std::string> Names(const std::string& text) {
  std::vector<std::string> names;
  for (const layering::TypeDefinition& d : layering::FindTypeDefinitions(text, "x.h"))
    names.push_back(d.name + ":" + std::to_string(d.line));
  return names;
}

TEST(TypeNamesTest, OnlyNamespaceScopeDefinitionsCount) {
  struct Case {
    const char* text;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"struct TreeScreen {\n  int a;\n};\n", {"TreeScreen:1"}},
      {"class TMainFrame : public TWindow, public FrameServices {\n};", {"TMainFrame:1"}},
      {"class Last final {};", {"Last:1"}},
      {"namespace drop {\nstruct HorzTreeDrops {};\n}", {"drop::HorzTreeDrops:2"}},
      {"namespace a::b {\nclass C {};\n}", {"a::b::C:2"}},
      {"template <class T, typename U = int>\nstruct Pair {};", {"Pair:2"}},
      // Declarations, uses and nested types define nothing at namespace scope.
      {"class TWindow;\nstruct stat st;\nvoid f(struct tm* t);", {}},
      {"class Outer {\n  struct Inner {};\n  friend class Other;\n};", {"Outer:1"}},
      {"void f() {\n  struct Local {};\n}", {}},
      {"struct TMainFrame::DropHandlers {\n};", {}},
      {"enum class CacheChange { kNone };", {}},
      {"template <>\nstruct hash<Key> {};", {}},
      // A type of an unnamed namespace is its file's own.
      {"namespace {\nstruct Case {};\n}", {}},
      // Comments, strings and directives are no code.
      {"// struct InComment {};\n/* class Block {}; */\nconst char* s = \"struct S {}\";\n"
       "#define M struct Macro {}\nstruct Real {};",
       {"Real:5"}},
      {"extern \"C\" {\nstruct Exported {};\n}", {"Exported:2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(c.text), c.names) << c.text;
}

class TwiceDefinedTest : public testkit::ScratchTreeTest {};

TEST_F(TwiceDefinedTest, NamesBothPlacesOfANameDefinedTwice) {
  Write("ops/TreeScreen.h", "#pragma once\n\nstruct TreeScreen {\n  int a;\n};\n");
  Write("tree/TreeKeys.h", "// keys\nstruct TreeScreen {\n  int b;\n};\n");
  // Case stands in an unnamed namespace here and in files/Sort.cpp, and must not be reported. The
  // include does not make TreeScreen count a second time.
  Write("tree/TreeKeys.cpp", "#include \"tree/TreeKeys.h\"\nnamespace {\nstruct Case {};\n}\n");
  Write("files/Sort.cpp", "namespace {\nstruct Case {};\n}\n");
  const std::vector<layering::TwiceDefined> found = layering::FindTwiceDefined(root_);
  ASSERT_EQ(found.size(), 1u);
  // ops/ sorts before tree/, so its definition is named first.
  EXPECT_EQ(layering::Describe(found[0]),
            "TreeScreen is defined twice: ops/TreeScreen.h:3 and tree/TreeKeys.h:2");
}

// drop::Handlers and the global Handlers differ once qualified. The other two share the global
// name but lie in platform/ and tests/, which are not searched.
TEST_F(TwiceDefinedTest, OneNameInTwoNamespacesOrOutsideTheProgramIsNoClash) {
  Write("drop/PaneDrops.h", "namespace drop {\nstruct Handlers {};\n}\n");
  Write("files/Handlers.h", "struct Handlers {};\n");
  Write("platform/win/Handlers.h", "struct Handlers {};\n");
  Write("tests/files/Fixture.h", "struct Handlers {};\n");
  EXPECT_TRUE(layering::FindTwiceDefined(root_).empty());
}

}  // namespace
