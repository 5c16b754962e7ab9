// A recursive-descent parser over DescriptionLexer, one token of look-ahead.
#include "ui/descriptions/DescriptionParser.h"

#include "ui/descriptions/DescriptionError.h"
#include "ui/descriptions/DescriptionLexer.h"

namespace ui::descriptions {
namespace {

// Deeper than any real window needs; it keeps hostile input off the stack's end.
constexpr int kMaxNesting = 32;

// Builds the tree in one pass: Window reads the header, Body the braces, and ItemAt decides from
// the token after a name whether a property or a control follows, the latter recursing into Body.
// All methods share token_: each starts with it on the first token of its own construct and leaves
// it on the first token it did not consume. A mismatch goes to Fail, which throws, so no partial
// tree is ever returned.
class Parser {
 public:
  Parser(std::string_view text, std::string source) : lexer_(text, std::move(source)) {
    Advance();
  }

  WindowDescription Window() {
    WindowDescription window;
    window.source = lexer_.Source();
    // 'window' arrives as an ordinary Identifier and is recognised by its text, only here, so a
    // control or property may also be called window.
    if (token_.kind != TokenKind::Identifier || token_.text != "window") {
      Fail("expected 'window' to begin the description, found " + Describe(token_));
    }
    window.line = token_.line;
    Advance();
    window.name = ExpectIdentifier("the window's name");
    Expect(TokenKind::Colon, "':' and the window's class after its name");
    window.className = ExpectIdentifier("the window's class");
    window.items = Body(1);
    if (token_.kind != TokenKind::End) {
      Fail("expected the end of the description after the window's '}', found " +
           Describe(token_));
    }
    return window;
  }

 private:
  // `{ item* }`, the braces included.
  std::vector<Item> Body(int depth) {
    // The window's own body is depth 1, so controls may nest 31 levels below it; a body at depth
    // 33 is refused here before the recursion goes on.
    if (depth > kMaxNesting) Fail("controls nested more than " + std::to_string(kMaxNesting) + " deep");
    Expect(TokenKind::OpenBrace, "'{'");
    std::vector<Item> items;
    while (token_.kind != TokenKind::CloseBrace) {
      // Without this test, End would reach ItemAt and be reported as a missing property or control
      // instead of an unclosed brace.
      if (token_.kind == TokenKind::End) Fail("missing '}' before the end of the description");
      items.push_back(ItemAt(depth));
    }
    Advance();
    return items;
  }

  Item ItemAt(int depth) {
    // Taken before the name is consumed, so the item keeps the line of its name even when its
    // value or brace stands further down.
    const int line = token_.line;
    std::string name = ExpectIdentifier("a property or a control");
    switch (token_.kind) {
      case TokenKind::Dot:
      case TokenKind::Equals:
        return Property(std::move(name), line);
      case TokenKind::Colon: {
        Advance();
        std::string className = ExpectIdentifier("the class of control '" + name + "'");
        return ControlDescription{std::move(name), std::move(className), Body(depth + 1), line};
      }
      case TokenKind::OpenBrace:
        // className stays empty in this form; only the colon form above fills it.
        return ControlDescription{std::move(name), {}, Body(depth + 1), line};
      default:
        Fail("expected '=' after property '" + name + "', or ':' or '{' after control '" + name +
             "', found " + Describe(token_));
    }
  }

  PropertyAssignment Property(std::string name, int line) {
    // Joins a dotted path into one flat name: for `Font.Style = [fsBold]`, name enters as "Font"
    // and leaves the loop as "Font.Style", the form in which properties are published.
    while (token_.kind == TokenKind::Dot) {
      Advance();
      name += '.' + ExpectIdentifier("a sub-property after '" + name + ".'");
    }
    Expect(TokenKind::Equals, "'=' after property '" + name + "'");
    Value value = ValueOf(name);
    return PropertyAssignment{std::move(name), std::move(value), line};
  }

  Value ValueOf(const std::string& property) {
    Value value;
    switch (token_.kind) {
      case TokenKind::Integer:
        value.kind = Value::Kind::Integer;
        value.integer = token_.integer;
        break;
      case TokenKind::Text:
        value.kind = Value::Kind::Text;
        // Moving the text out is fine because the Advance after the switch replaces token_ before
        // anything reads it again.
        value.text = std::move(token_.text);
        break;
      case TokenKind::Identifier:
        // Unquoted true and false become Booleans whatever the property, so neither can serve as
        // an identifier value; the comparison is case-sensitive.
        if (token_.text == "true" || token_.text == "false") {
          value.kind = Value::Kind::Boolean;
          value.boolean = token_.text == "true";
        } else {
          value.kind = Value::Kind::Identifier;
          value.text = std::move(token_.text);
        }
        break;
      case TokenKind::OpenBracket:
        Advance();
        value.kind = Value::Kind::Set;
        value.members = SetMembers();
        // SetMembers has already stepped past ']', so this returns at once. Falling through to the
        // final Advance would swallow the next item's name or the closing brace.
        return value;
      default:
        Fail("expected a value for property '" + property + "', found " + Describe(token_));
    }
    Advance();
    return value;
  }

  // After '[': `a, b, c]` or `]`.
  std::vector<std::string> SetMembers() {
    std::vector<std::string> members;
    if (token_.kind == TokenKind::CloseBracket) {
      Advance();
      return members;
    }
    while (true) {
      members.push_back(ExpectIdentifier("a set member"));
      if (token_.kind == TokenKind::CloseBracket) break;
      // After a comma the loop demands another identifier, so `[a, ]` fails although `[]` is
      // accepted. Repeated members are kept, in the order written.
      Expect(TokenKind::Comma, "',' or ']' in a set");
    }
    Advance();
    return members;
  }

  std::string ExpectIdentifier(const std::string& what) {
    if (token_.kind != TokenKind::Identifier) Fail("expected " + what + ", found " + Describe(token_));
    std::string name = std::move(token_.text);
    Advance();
    return name;
  }

  void Expect(TokenKind kind, const std::string& what) {
    if (token_.kind != kind) Fail("expected " + what + ", found " + Describe(token_));
    Advance();
  }

  void Advance() { token_ = lexer_.Next(); }

  [[noreturn]] void Fail(const std::string& message) const {
    // The line is that of the look-ahead token, so an error points at the unexpected token rather
    // than at the start of its item.
    throw DescriptionError(lexer_.Source(), token_.line, message);
  }

  DescriptionLexer lexer_;
  Token token_;
};

}  // namespace

WindowDescription ParseWindowDescription(std::string_view text, std::string source) {
  return Parser(text, std::move(source)).Window();
}

}  // namespace ui::descriptions
