// Splits the text of a window description into tokens, skipping blanks and
// "#" comments; numbers are range-checked and strings unescaped here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui::descriptions {

enum class TokenKind {
  Identifier,
  Integer,
  Text,
  Equals,
  Colon,
  Dot,
  Comma,
  OpenBrace,
  CloseBrace,
  OpenBracket,
  CloseBracket,
  End,
};

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;  // Identifier: as written; Text: unescaped
  std::int64_t integer = 0;
  int line = 1;
};

// How a token is named in error messages: the identifier or symbol itself.
std::string Describe(const Token& token);

class DescriptionLexer {
 public:
  // `source` only names the text in error messages.
  DescriptionLexer(std::string_view text, std::string source);

  // The next token; End at the end of the text, and again on every later call.
  // Throws DescriptionError on a character or literal it cannot read.
  Token Next();

  const std::string& Source() const { return source_; }

 private:
  void SkipBlanksAndComments();
  Token ReadIdentifier();
  Token ReadInteger();
  Token ReadText();
  Token Symbol(TokenKind kind);
  [[noreturn]] void Fail(const std::string& message) const;

  std::string_view text_;
  std::string source_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace ui::descriptions
