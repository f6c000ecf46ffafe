// Each class or struct of the program defined once: two definitions of one name at namespace
// scope in one binary are two types the linker takes for one. Types in an unnamed namespace
// belong to their file and are left out; nested types are their class's.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layering {

struct TypeDefinition {
  std::string name;  // qualified by its named namespaces: "drop::HorzTreeDrops"
  std::string file;  // relative to the root
  int line = 0;
};

// The namespace-scope class and struct definitions of one source text.
std::vector<TypeDefinition> FindTypeDefinitions(const std::string& text, const std::string& file);

struct TwiceDefined {
  TypeDefinition first;
  TypeDefinition second;
};

// The program's folders under `root` searched; every name defined in two places, with both.
std::vector<TwiceDefined> FindTwiceDefined(const std::filesystem::path& root);
std::string Describe(const TwiceDefined& d);

}  // namespace layering
