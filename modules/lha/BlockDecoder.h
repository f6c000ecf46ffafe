// Decoder of the block-Huffman LZ methods -lh4- to -lh7-: each block carries its own code
// lengths for literals and match lengths, and for the distance bit counts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "modules/lha/LhaStatus.h"
#include "modules/lha/OutputWindow.h"

namespace lha {

// dictionaryBits: 12 (-lh4-), 13 (-lh5-), 15 (-lh6-), 16 (-lh7-).
Status DecodeBlocks(const uint8_t* packed, size_t size, int dictionaryBits, OutputWindow& out);

}  // namespace lha
