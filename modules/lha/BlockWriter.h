// Writes -lh5- tokens as blocks, each with its own codes. Block ends are chosen where a new
// set of codes pays for its tables: neighbouring runs of tokens are merged while one code
// for both costs fewer bits than two; the blocks written are then split where two codes
// pay, and their ends moved, in steps down to 64 tokens, while the blocks beside an end
// cost fewer bits. Every choice weighs the exact bits the block would be written in.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "modules/lha/BitWriter.h"
#include "modules/lha/Token.h"

namespace lha {

// The number of tokens of each block, in order; blocks end at multiples of `runTokens`
// from the start of the one before.
std::vector<size_t> ChooseBlockSizes(std::span<const Token> tokens, size_t runTokens = 2048);
// The blocks the tokens are written in: those ChooseBlockSizes gives for runs of 2,048
// tokens, reshaped to cost fewer bits: split in two, merged, ends moved by as little as 64
// tokens where that pays. No block holds more than 0xFFFF tokens.
std::vector<size_t> ShapeBlocks(std::span<const Token> tokens);
// Writes the tokens as blocks of `sizes` tokens each.
void WriteBlocks(std::span<const Token> tokens, const std::vector<size_t>& sizes, BitWriter& out);
// Writes the tokens as the blocks ShapeBlocks chooses.
void WriteBlocks(std::span<const Token> tokens, BitWriter& out);

}  // namespace lha
