// Splits resource text into words, numbers, quoted strings and the operator '|'.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace win::res {

struct Token {
  enum class Kind { Word, Number, String, Bar, End };
  Kind kind = Kind::End;
  std::string text;  // a word as written; a string's bytes after escapes (still UTF-8)
  long value = 0;    // a number's value
  int line = 0;
};

struct TokenizeResult {
  std::vector<Token> tokens;  // ends with one Kind::End
  std::string error;          // empty on success
  int errorLine = 0;
};

// '#' starts a comment outside strings. Numbers are decimal, 0x hexadecimal or negative.
// In strings: \" \\ \t \n \xHH, and <1E> <1F> stand for the mnemonic bytes 0x1E and 0x1F.
TokenizeResult Tokenize(std::string_view text);

}  // namespace win::res
