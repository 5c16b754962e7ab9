// Tokens of the window-description format.
#include "ui/descriptions/DescriptionLexer.h"

#include <cstdio>
#include <limits>

#include "ui/descriptions/DescriptionError.h"

namespace ui::descriptions {
namespace {

// Cuts the text into tokens on demand: Next skips blanks and comments, picks a reader by the first
// character, and that reader leaves pos_ just past its token. Nothing but pos_ and line_ changes
// between calls. Since no token may span a line break, newlines are counted in
// SkipBlanksAndComments alone, and Fail can report line_ as the place of any error. The character
// tests cover ASCII only, so other bytes are accepted just in comments and quoted texts.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Needs a character that IsHexDigit accepts. Setting bit 0x20 folds capitals to small letters, so
// 'B' (0x42) becomes 'b' (0x62) and gives 11.
int HexValue(char c) { return IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

// A character as an error message shows it: itself when printable, else its code.
std::string Quote(char c) {
  // Where char is signed, a byte such as 0xC3 would be negative; the conversion makes it 195, so
  // it is shown as 0xC3.
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte < 0x7F) return std::string("'") + c + "'";
  char code[8];
  std::snprintf(code, sizeof code, "0x%02X", byte);
  return std::string("byte ") + code;
}

// The length of the UTF-8 sequence starting at text[0], or 0 when it is not
// well formed (overlong forms, surrogates and values above U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text) {
  // Reads text[0] straight away, so the text must not be empty.
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = at(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead < 0x80) return 1;
  // The leads 0xC0 and 0xC1 are left out because they could only begin overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // Only the second byte needs a narrower range. After 0xE0 a byte below 0xA0 would be overlong,
    // and after 0xED one above 0x9F would be a surrogate. The four-byte leads 0xF0 and 0xF4 are
    // limited likewise, against overlong forms and values above U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size test comes first, so a sequence cut off by the end of the text gives 0 without
  // reading past it.
  if (text.size() < length || at(1) < low || at(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (at(i) < 0x80 || at(i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

std::string Describe(const Token& token) {
  switch (token.kind) {
    case TokenKind::Identifier: return "'" + token.text + "'";
    case TokenKind::Integer: return "number " + std::to_string(token.integer);
    case TokenKind::Text: return "a text";
    case TokenKind::Equals: return "'='";
    case TokenKind::Colon: return "':'";
    case TokenKind::Dot: return "'.'";
    case TokenKind::Comma: return "','";
    case TokenKind::OpenBrace: return "'{'";
    case TokenKind::CloseBrace: return "'}'";
    case TokenKind::OpenBracket: return "'['";
    case TokenKind::CloseBracket: return "']'";
    case TokenKind::End: return "the end of the description";
  }
  return "?";
}

DescriptionLexer::DescriptionLexer(std::string_view text, std::string source)
    : text_(text), source_(std::move(source)) {}

Token DescriptionLexer::Next() {
  SkipBlanksAndComments();
  if (pos_ >= text_.size()) return Token{TokenKind::End, {}, 0, line_};
  const char c = text_[pos_];
  if (IsLetter(c)) return ReadIdentifier();
  // A minus counts as part of a number only with a digit right after it; on its own it ends up as
  // an unexpected character.
  if (IsDigit(c) || (c == '-' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1]))) {
    return ReadInteger();
  }
  switch (c) {
    case '"': return ReadText();
    case '=': return Symbol(TokenKind::Equals);
    case ':': return Symbol(TokenKind::Colon);
    case '.': return Symbol(TokenKind::Dot);
    case ',': return Symbol(TokenKind::Comma);
    case '{': return Symbol(TokenKind::OpenBrace);
    case '}': return Symbol(TokenKind::CloseBrace);
    case '[': return Symbol(TokenKind::OpenBracket);
    case ']': return Symbol(TokenKind::CloseBracket);
    default: Fail("unexpected character " + Quote(c));
  }
}

void DescriptionLexer::SkipBlanksAndComments() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c == '\n') {
      ++line_;
      ++pos_;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      // Carriage returns are blanks, so a line ending in "\r\n" counts once, by its newline.
      ++pos_;
    } else if (c == '#') {
      while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    } else {
      return;
    }
  }
}

// Next has already seen a letter here, so digits can only follow. A dot ends the identifier, which
// makes Font.Height three tokens.
Token DescriptionLexer::ReadIdentifier() {
  const std::size_t start = pos_;
  while (pos_ < text_.size() && (IsLetter(text_[pos_]) || IsDigit(text_[pos_]))) ++pos_;
  return Token{TokenKind::Identifier, std::string(text_.substr(start, pos_ - start)), 0, line_};
}

// Decimal with an optional minus, or hexadecimal after "0x" (colours). Any
// value that fits 32 bits, signed or unsigned, is read; the property decides.
Token DescriptionLexer::ReadInteger() {
  constexpr std::int64_t kMax = std::numeric_limits<std::uint32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  const std::size_t start = pos_;
  const bool negative = text_[pos_] == '-';
  if (negative) ++pos_;
  int base = 10;
  // The prefix is read only in small letters and without a minus. In "-0x10" the digits stop after
  // the 0, and the x is then reported as a malformed number.
  if (!negative && text_.substr(pos_, 2) == "0x") {
    base = 16;
    pos_ += 2;
    if (pos_ >= text_.size() || !IsHexDigit(text_[pos_])) Fail("'0x' without hexadecimal digits");
  }
  std::int64_t magnitude = 0;
  bool tooLarge = false;
  while (pos_ < text_.size() && (base == 16 ? IsHexDigit(text_[pos_]) : IsDigit(text_[pos_]))) {
    // Before this step magnitude is at most kMax + 1, so even times 16 it stays far inside 64
    // bits.
    magnitude = magnitude * base + HexValue(text_[pos_]);
    if (magnitude > kMax) {
      tooLarge = true;
      magnitude = kMax + 1;  // stays bounded however many digits follow
    }
    ++pos_;
  }
  // A letter directly after the digits is an error rather than the start of a new token: "12ab" is
  // reported as malformed number '12a'.
  if (pos_ < text_.size() && (IsLetter(text_[pos_]) || IsDigit(text_[pos_]))) {
    Fail("malformed number '" + std::string(text_.substr(start, pos_ + 1 - start)) + "'");
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  // The negative limit needs its own test: -3000000000 passes the magnitude check but lies below
  // -2147483648. An unsigned pattern keeps its positive value, so 0xFFFFFFFF is returned as
  // 4294967295, not -1.
  if (tooLarge || value < kMin) {
    Fail("number " + std::string(text_.substr(start, pos_ - start)) + " does not fit 32 bits");
  }
  return Token{TokenKind::Integer, {}, value, line_};
}

// A double-quoted UTF-8 text on one line; \" and \\ are its only escapes.
Token DescriptionLexer::ReadText() {
  const int line = line_;
  std::string value;
  ++pos_;
  while (true) {
    if (pos_ >= text_.size() || text_[pos_] == '\n') Fail("text not closed by '\"' on its line");
    const char c = text_[pos_];
    if (c == '"') break;
    if (c == '\\') {
      // A backslash as the very last character yields '\0' here and so is reported as an unknown
      // escape.
      const char escaped = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
      if (escaped != '"' && escaped != '\\') {
        Fail("unknown escape in text: only \\\" and \\\\ are allowed");
      }
      value += escaped;
      pos_ += 2;
      continue;
    }
    // Sequences are checked and copied whole. Bytes after the lead are 0x80 or higher, so none of
    // them can be mistaken for a quote or a backslash.
    const std::size_t length = Utf8SequenceLength(text_.substr(pos_));
    if (length == 0) Fail("text is not valid UTF-8 (" + Quote(c) + ")");
    // A tab is the one control character below 0x20 that a text may contain.
    if (length == 1 && static_cast<unsigned char>(c) < 0x20 && c != '\t') {
      Fail("control character " + Quote(c) + " in text");
    }
    value.append(text_.substr(pos_, length));
    pos_ += length;
  }
  ++pos_;
  return Token{TokenKind::Text, std::move(value), 0, line};
}

// For tokens of exactly one character, which Next has already recognised; the kind says
// everything, so text stays empty.
Token DescriptionLexer::Symbol(TokenKind kind) {
  ++pos_;
  return Token{kind, {}, 0, line_};
}

void DescriptionLexer::Fail(const std::string& message) const {
  throw DescriptionError(source_, line_, message);
}

}  // namespace ui::descriptions
