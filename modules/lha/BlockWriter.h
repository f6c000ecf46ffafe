// Writes -lh5- tokens as blocks, each with its own codes. Block ends are chosen where a new
// set of codes pays for its tables: neighbouring runs of tokens are merged while one code
// for both costs fewer bits than two.
#pragma once

#include <vector>

#include "modules/lha/BitWriter.h"
#include "modules/lha/Token.h"

namespace lha {

void WriteBlocks(const std::vector<Token>& tokens, BitWriter& out);

}  // namespace lha
