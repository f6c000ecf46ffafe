// Decoder of -lh1-: a 4 KB window, literals and lengths in an adaptive Huffman code that is
// updated after every symbol, and distances whose upper six bits use a fixed code.
#pragma once

#include <cstddef>
#include <cstdint>

#include "modules/lha/LhaStatus.h"
#include "modules/lha/OutputWindow.h"

namespace lha {

Status DecodeDynamic(const uint8_t* packed, size_t size, OutputWindow& out);

}  // namespace lha
