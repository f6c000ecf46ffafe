// Host files as the text/uri-list other programs take in a drop: one file:// URI per line,
// each ended by CR LF, with every byte outside the unreserved set and '/' percent-encoded so
// that blanks, '%', '#' and UTF-8 names survive.
#pragma once

#include <string>
#include <vector>

namespace host {

std::string FileUri(const std::string& hostPath);
std::string FileUriList(const std::vector<std::string>& hostPaths);

}  // namespace host
