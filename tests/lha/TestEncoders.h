// Small writers of the methods no installed archiver writes (-lzs-, -lz5-, and the block
// methods with any window, -lhx- among them), for fixtures: a plain hash-chain match
// finder, fixed codes, nothing tuned. They follow the formats as documented, not the
// module's decoders, so a shared misreading shows up against a peer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lhatest {

std::vector<uint8_t> EncodeLzsForTest(const std::vector<uint8_t>& data);
std::vector<uint8_t> EncodeLz5ForTest(const std::vector<uint8_t>& data);
// dictionaryBits 12 (-lh4-) to 19 (-lhx-); one block per 65535 items.
std::vector<uint8_t> EncodeBlocksForTest(const std::vector<uint8_t>& data, int dictionaryBits);

// The window contents before the first byte, as the two LArc methods assume, the byte
// `d` back from the first output at [size - d].
std::vector<uint8_t> LzsInitialHistory();
std::vector<uint8_t> Lz5InitialHistory();

// Short LArc streams written by hand from the formats' description, independent of the
// writers, each reaching a part of the first window contents.
struct HandStream {
  const char* what;
  const char* method;
  std::vector<uint8_t> packed;
  std::vector<uint8_t> expected;
};
std::vector<HandStream> LarcHandStreams();

}  // namespace lhatest
