// Reading description values into the types that setters take.
#include "ui/descriptions/PropertyKinds.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace ui::descriptions::read {
namespace {

// Converts parsed Values into the types that setters take, resolving resource names and catalogue
// texts through the ApplyContext. Each reader first checks the value's kind; a mismatch goes to
// Fail, which joins the expected form with KindOf's wording of what was found and throws
// ValueError. The functions at the end serve the font properties: two name tables, and the step
// from a list of styles to a TFontStyles.
std::string KindOf(const Value& value) {
  switch (value.kind) {
    case Value::Kind::Integer: return "the number " + std::to_string(value.integer);
    case Value::Kind::Text: return "a text";
    case Value::Kind::Boolean: return value.boolean ? "true" : "false";
    case Value::Kind::Identifier: return "'" + value.text + "'";
    case Value::Kind::Set: return "a set";
  }
  return "?";
}

std::span<const std::uint8_t> Resource(const Value& value, std::string_view what, ApplyContext& context) {
  // This is the Text without a context, so a resource name must be quoted; an identifier is
  // refused rather than looked up in the catalogue.
  const std::string name = Text(value);
  const std::optional<std::span<const std::uint8_t>> bytes = context.Resource(name);
  if (!bytes) throw ValueError("no " + std::string(what) + " '" + name + "' among the program's resources");
  return *bytes;
}

// A picture's bytes, read in place, with the size the build notes beside it
// (NAME.size, "657x334"), when it does.
std::unique_ptr<TJPEGImage> LastingPicture(std::span<const std::uint8_t> bytes, const std::string& name,
                                           ApplyContext& context) {
  std::optional<TSize> size;
  if (const auto noted = context.Resource(name + ".size")) {
    const std::string_view text(reinterpret_cast<const char*>(noted->data()), noted->size());
    const std::size_t x = text.find('x');
    TSize read;
    if (x != std::string_view::npos &&
        std::from_chars(text.data(), text.data() + x, read.cx).ec == std::errc() &&
        std::from_chars(text.data() + x + 1, text.data() + text.size(), read.cy).ec == std::errc())
      size = read;
  }
  return TJPEGImage::FromLastingBytes(bytes, size);
}

}  // namespace

void Fail(std::string_view expected, const Value& found) {
  throw ValueError("expected " + std::string(expected) + ", found " + KindOf(found));
}

int Integer(const Value& value) {
  if (value.kind != Value::Kind::Integer) Fail("an integer", value);
  // Checked before the cast, which would otherwise change the number: with a 32-bit int,
  // 2147483647 passes and 2147483648 throws.
  if (value.integer > std::numeric_limits<int>::max()) {
    throw ValueError(std::to_string(value.integer) + " is too large for an integer");
  }
  return static_cast<int>(value.integer);
}

bool Boolean(const Value& value) {
  if (value.kind != Value::Kind::Boolean) Fail("true or false", value);
  return value.boolean;
}

std::string Text(const Value& value) {
  if (value.kind != Value::Kind::Text) Fail("a text in double quotes", value);
  return value.text;
}

std::string Text(const Value& value, ApplyContext& context) {
  if (value.kind == Value::Kind::Identifier) return context.Text(value.text);
  if (value.kind != Value::Kind::Text) Fail("a text in double quotes or the name of a text", value);
  return value.text;
}

// A name such as clWhite, or any 32-bit pattern: 0x80000005 names a system colour.
TColor Color(const Value& value) {
  if (value.kind == Value::Kind::Integer) {
    // Integer() would refuse 0x80000005 as too large for an int, so the number is taken directly
    // and reduced to its low 32 bits.
    return static_cast<TColor>(static_cast<std::uint32_t>(value.integer));
  }
  if (value.kind == Value::Kind::Identifier) {
    if (const std::optional<TColor> color = ColorFromName(value.text)) return *color;
    throw ValueError("unknown colour '" + value.text + "'");
  }
  Fail("a colour name or number", value);
}

// The result refers into `value`, so it must not be used after that Value is gone.
const std::string& Identifier(const Value& value, std::string_view expected) {
  if (value.kind != Value::Kind::Identifier) Fail(expected, value);
  return value.text;
}

std::unique_ptr<TJPEGImage> Picture(const Value& value, ApplyContext& context) {
  std::unique_ptr<TJPEGImage> picture =
      LastingPicture(Resource(value, "picture", context), value.text, context);
  // The same picture at twice the pixels, when the resources carry one,
  // under the name with "@2x" before the extension.
  std::string doubleName = value.text;
  const std::size_t dot = doubleName.rfind('.');
  doubleName.insert(dot == std::string::npos ? doubleName.size() : dot, "@2x");
  if (const auto bytes = context.Resource(doubleName))
    picture->SetDoubleSize(LastingPicture(*bytes, doubleName, context));
  return picture;
}

std::unique_ptr<TIcon> Icon(const Value& value, ApplyContext& context) {
  std::unique_ptr<TIcon> icon = TIcon::FromBytes(Resource(value, "icon", context));
  // A null result becomes an error here, so a setter is never handed a null icon.
  if (!icon) throw ValueError("'" + value.text + "' is not an icon file");
  return icon;
}

}  // namespace ui::descriptions::read

namespace ui::descriptions {

NamedValues<TFontStyle> FontStyleNames() {
  return {{"fsBold", TFontStyle::fsBold},
          {"fsItalic", TFontStyle::fsItalic},
          {"fsUnderline", TFontStyle::fsUnderline},
          {"fsStrikeOut", TFontStyle::fsStrikeOut}};
}

// A description can name only these two; read::Named rejects another word and lists them in its
// message.
NamedValues<TFontCharset> FontCharsetNames() {
  return {{"ANSI_CHARSET", TFontCharset::ANSI_CHARSET}, {"DEFAULT_CHARSET", TFontCharset::DEFAULT_CHARSET}};
}

// TFontStyles is built from a list of at most the four styles there are;
// repeating a member changes nothing, so the list is padded with the first.
TFontStyles FontStylesOf(const std::vector<TFontStyle>& styles) {
  // Duplicates must go before the four slots are filled: in a list of fsBold four times and then
  // fsItalic, the fifth entry would otherwise be lost.
  std::vector<TFontStyle> distinct;
  for (TFontStyle style : styles) {
    if (std::find(distinct.begin(), distinct.end(), style) == distinct.end()) distinct.push_back(style);
  }
  // The padding below reads distinct[0], so an empty list has to leave first.
  if (distinct.empty()) return {};
  // For [fsItalic, fsBold] the four slots become fsItalic, fsBold, fsItalic, fsItalic.
  const auto at = [&](std::size_t i) { return i < distinct.size() ? distinct[i] : distinct[0]; };
  return {at(0), at(1), at(2), at(3)};
}

}  // namespace ui::descriptions
