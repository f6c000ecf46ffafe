#include "platform/win/resource/ResourceTokenizer.h"

#include <cctype>

namespace win::res {
namespace {

bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class Scanner {
 public:
  explicit Scanner(std::string_view text) : m_text(text) {}

  TokenizeResult Run() {
    TokenizeResult result;
    while (SkipBlanksAndComments()) {
      Token token;
      token.line = m_line;
      char c = m_text[m_pos];
      if (c == '"') {
        if (!ReadString(token)) return Fail(result);
      } else if (c == '|') {
        token.kind = Token::Kind::Bar;
        token.text = "|";
        ++m_pos;
      } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                 (c == '-' && m_pos + 1 < m_text.size() &&
                  std::isdigit(static_cast<unsigned char>(m_text[m_pos + 1])))) {
        if (!ReadNumber(token)) return Fail(result);
      } else if (IsWordChar(c)) {
        token.kind = Token::Kind::Word;
        while (m_pos < m_text.size() && IsWordChar(m_text[m_pos])) token.text += m_text[m_pos++];
      } else {
        m_error = std::string("unexpected character '") + c + "'";
        return Fail(result);
      }
      result.tokens.push_back(std::move(token));
    }
    Token end;
    end.line = m_line;
    result.tokens.push_back(end);
    return result;
  }

 private:
  TokenizeResult Fail(TokenizeResult& result) {
    result.tokens.clear();
    result.error = m_error;
    result.errorLine = m_line;
    return result;
  }

  // True when a token starts at m_pos.
  bool SkipBlanksAndComments() {
    while (m_pos < m_text.size()) {
      char c = m_text[m_pos];
      if (c == '\n') {
        ++m_line;
        ++m_pos;
      } else if (c == ' ' || c == '\t' || c == '\r' || c == ',') {
        ++m_pos;  // commas may separate numbers, as in the classic resource scripts
      } else if (c == '#') {
        while (m_pos < m_text.size() && m_text[m_pos] != '\n') ++m_pos;
      } else {
        return true;
      }
    }
    return false;
  }

  bool ReadNumber(Token& token) {
    token.kind = Token::Kind::Number;
    size_t start = m_pos;
    bool negative = m_text[m_pos] == '-';
    if (negative) ++m_pos;
    long value = 0;
    int base = 10;
    if (m_pos + 1 < m_text.size() && m_text[m_pos] == '0' &&
        (m_text[m_pos + 1] == 'x' || m_text[m_pos + 1] == 'X')) {
      base = 16;
      m_pos += 2;
    }
    size_t digits = 0;
    while (m_pos < m_text.size() && IsWordChar(m_text[m_pos])) {
      int d = HexDigit(m_text[m_pos]);
      if (d < 0 || d >= base || value > 0xFFFFFFFFL) {
        m_error = "bad number '" + std::string(m_text.substr(start, m_pos - start + 1)) + "'";
        return false;
      }
      value = value * base + d;
      ++digits;
      ++m_pos;
    }
    if (digits == 0) {
      m_error = "bad number";
      return false;
    }
    token.value = negative ? -value : value;
    token.text = std::string(m_text.substr(start, m_pos - start));
    return true;
  }

  bool ReadString(Token& token) {
    token.kind = Token::Kind::String;
    ++m_pos;
    while (m_pos < m_text.size()) {
      char c = m_text[m_pos];
      if (c == '"') {
        ++m_pos;
        return true;
      }
      if (c == '\n') break;
      if (c == '\\') {
        if (!ReadEscape(token.text)) return false;
        continue;
      }
      if (c == '<' && m_text.substr(m_pos, 4) == "<1E>") {
        token.text += '\x1E';
        m_pos += 4;
        continue;
      }
      if (c == '<' && m_text.substr(m_pos, 4) == "<1F>") {
        token.text += '\x1F';
        m_pos += 4;
        continue;
      }
      token.text += c;
      ++m_pos;
    }
    m_error = "string not closed on its line";
    return false;
  }

  bool ReadEscape(std::string& out) {
    if (m_pos + 1 >= m_text.size()) {
      m_error = "bad escape";
      return false;
    }
    char e = m_text[m_pos + 1];
    m_pos += 2;
    switch (e) {
      case '"':
      case '\\':
        out += e;
        return true;
      case 't':
        out += '\t';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'x': {
        int hi = m_pos < m_text.size() ? HexDigit(m_text[m_pos]) : -1;
        int lo = m_pos + 1 < m_text.size() ? HexDigit(m_text[m_pos + 1]) : -1;
        // Only ASCII: the string is UTF-8 until it is converted to Shift-JIS.
        if (hi < 0 || lo < 0 || hi > 7) break;
        out += static_cast<char>(hi * 16 + lo);
        m_pos += 2;
        return true;
      }
      default:
        break;
    }
    m_error = std::string("bad escape '\\") + e + "'";
    return false;
  }

  std::string_view m_text;
  size_t m_pos = 0;
  int m_line = 1;
  std::string m_error;
};

}  // namespace

TokenizeResult Tokenize(std::string_view text) {
  return Scanner(text).Run();
}

}  // namespace win::res
