// Tree cache files made by hand for the tests: the records as every copy of the program
// writes them, and the host files of DOS names whatever their letter case on the host.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace treetest {

using CacheRecords = std::vector<std::pair<std::string, int>>;  // UTF-8 name, level

// The 26-byte records of `records`, without an end marker; `current` marks one as current.
std::string CacheBytes(const CacheRecords& records, int current = -1);
void WriteHostFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadHostFile(const std::filesystem::path& path);
// The entry of `dir` named `name` in any letter case; empty when there is none.
std::filesystem::path HostEntry(const std::filesystem::path& dir, const std::string& name);

}  // namespace treetest
