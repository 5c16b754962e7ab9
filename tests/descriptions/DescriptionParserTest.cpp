// The reader of window descriptions: what a well-formed text becomes, and
// where and why a malformed one is refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/descriptions/DescriptionError.h"
#include "ui/descriptions/DescriptionParser.h"

namespace ui::descriptions {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Feeds window descriptions as text to ParseWindowDescription and checks the tree that comes back,
// or the DescriptionError thrown instead. A window or control holds its items in source order,
// each either a property assignment or a nested control, and PropertyAt and ControlAt pick one out
// by index and kind. Well-formed texts are checked value by value, while malformed ones run
// through a parameterized test that compares source, line and message. Lines count from 1.
const PropertyAssignment& PropertyAt(const std::vector<Item>& items, std::size_t i) {
  return std::get<PropertyAssignment>(items.at(i));
}
// An item of the other kind throws std::bad_variant_access and a missing one std::out_of_range, so
// a wrong tree fails the test instead of being misread.
const ControlDescription& ControlAt(const std::vector<Item>& items, std::size_t i) {
  return std::get<ControlDescription>(items.at(i));
}

TEST(DescriptionParser, ReadsEveryKindOfItemInOrderWithItsLine) {
  const WindowDescription window = ParseWindowDescription(R"(# A window.
window ENTForm: TENTForm {
  ClientWidth = 657   # trailing comment
  Color = 0x80000005
  BorderIcons = [biSystemMenu, biMinimize]
  OnCreate = FormCreate
  Browse {
    Left = -8
  }
  Label1: TLabel {
    Caption = "Sélectionnez \"un\" produit \\ à installer"
    Font.Style = []
    Transparent = true
    Inner: TImage { AutoSize = false }
  }
}
)", "windows/ENTForm.window");

  EXPECT_EQ(window.source, "windows/ENTForm.window");
  EXPECT_EQ(window.name, "ENTForm");
  EXPECT_EQ(window.className, "TENTForm");
  EXPECT_EQ(window.line, 2);
  // Four properties, then Browse and Label1; Inner counts among the items of Label1, not here.
  ASSERT_EQ(window.items.size(), 6u);

  EXPECT_EQ(PropertyAt(window.items, 0).name, "ClientWidth");
  EXPECT_EQ(PropertyAt(window.items, 0).value.integer, 657);
  EXPECT_EQ(PropertyAt(window.items, 0).line, 3);
  // The value stays the positive 2147483653; read as a signed 32-bit number it would be negative.
  EXPECT_EQ(PropertyAt(window.items, 1).value.integer, 0x80000005);
  EXPECT_EQ(PropertyAt(window.items, 2).value.kind, Value::Kind::Set);
  EXPECT_THAT(PropertyAt(window.items, 2).value.members, ElementsAre("biSystemMenu", "biMinimize"));
  EXPECT_EQ(PropertyAt(window.items, 3).value.kind, Value::Kind::Identifier);
  EXPECT_EQ(PropertyAt(window.items, 3).value.text, "FormCreate");

  const ControlDescription& browse = ControlAt(window.items, 4);
  // Browse is written without a class, which marks it as a control already declared by a base
  // window.
  EXPECT_TRUE(browse.IsInherited());
  EXPECT_EQ(browse.line, 7);
  EXPECT_EQ(PropertyAt(browse.items, 0).value.integer, -8);

  const ControlDescription& label = ControlAt(window.items, 5);
  EXPECT_EQ(label.name, "Label1");
  EXPECT_EQ(label.className, "TLabel");
  EXPECT_EQ(PropertyAt(label.items, 0).value.kind, Value::Kind::Text);
  EXPECT_EQ(PropertyAt(label.items, 0).value.text, "Sélectionnez \"un\" produit \\ à installer");
  // The dotted name stays one string; the parser does not split it into an object and its
  // property.
  EXPECT_EQ(PropertyAt(label.items, 1).name, "Font.Style");
  // An empty set is a valid value and differs from a missing one.
  EXPECT_TRUE(PropertyAt(label.items, 1).value.members.empty());
  EXPECT_EQ(PropertyAt(label.items, 2).value.kind, Value::Kind::Boolean);
  EXPECT_TRUE(PropertyAt(label.items, 2).value.boolean);
  const ControlDescription& inner = ControlAt(label.items, 3);
  EXPECT_EQ(inner.className, "TImage");
  EXPECT_EQ(inner.line, 14);
  EXPECT_FALSE(PropertyAt(inner.items, 0).value.boolean);
}

TEST(DescriptionParser, AcceptsTheWholeRangeOf32BitNumbers) {
  const WindowDescription window = ParseWindowDescription(
      "window W: T { A = -2147483648 B = 4294967295 C = 0xFFFFFFFF }", "w");
  // The accepted range joins the signed and unsigned ones, from -2^31 to 2^32 - 1, so 0xFFFFFFFF
  // gives 4294967295 and not -1. The items also show that spaces alone can separate assignments.
  EXPECT_EQ(PropertyAt(window.items, 0).value.integer, -2147483648LL);
  EXPECT_EQ(PropertyAt(window.items, 1).value.integer, 4294967295LL);
  EXPECT_EQ(PropertyAt(window.items, 2).value.integer, 4294967295LL);
}

struct Malformed {
  const char* text;
  // Where the parser noticed the fault, which can be later than the line that caused it.
  int line;
  // Only a part of the expected message, matched as a substring.
  const char* message;
};

class DescriptionParserRefuses : public ::testing::TestWithParam<Malformed> {};

TEST_P(DescriptionParserRefuses, NamingTheSourceAndTheLine) {
  const Malformed& c = GetParam();
  try {
    ParseWindowDescription(c.text, "windows/Bad.window");
    FAIL() << "accepted: " << c.text;
  } catch (const DescriptionError& e) {
    EXPECT_EQ(e.Source(), "windows/Bad.window");
    EXPECT_EQ(e.Line(), c.line) << e.what();
    EXPECT_THAT(e.Message(), HasSubstr(c.message));
    // The full text carries the place in front, as in "windows/Bad.window:2: ", so that a log line
    // alone is enough to find the fault.
    EXPECT_THAT(e.what(), HasSubstr("windows/Bad.window:" + std::to_string(c.line) + ": "));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DescriptionParserRefuses,
    ::testing::Values(
        Malformed{"", 1, "expected 'window'"},
        Malformed{"form W: T {}", 1, "expected 'window'"},
        Malformed{"window W T {}", 1, "expected ':' and the window's class"},
        Malformed{"window W: T {\n  Left = 1\n", 3, "missing '}'"},
        Malformed{"window W: T {}\nwindow X: T {}", 2, "expected the end of the description"},
        Malformed{"window W: T {\n  Left 1\n}", 2, "expected '=' after property 'Left'"},
        Malformed{"window W: T {\n  Left =\n}", 3, "expected a value for property 'Left'"},
        Malformed{"window W: T {\n  Font. = 1\n}", 2, "sub-property after 'Font.'"},
        Malformed{"window W: T {\n  A: {}\n}", 2, "expected the class of control 'A'"},
        Malformed{"window W: T {\n  S = [a b]\n}", 2, "',' or ']'"},
        Malformed{"window W: T {\n  S = [a,]\n}", 2, "expected a set member"},
        Malformed{"window W: T {\n  Caption = \"open\n}", 2, "not closed"},
        Malformed{"window W: T {\n  Caption = \"a\\n\"\n}", 2, "unknown escape"},
        Malformed{"window W: T {\n  Caption = \"\xC3(\"\n}", 2, "not valid UTF-8"},
        Malformed{"window W: T {\n  Caption = \"\xED\xA0\x80\"\n}", 2, "not valid UTF-8"},
        Malformed{"window W: T {\n  Left = 4294967296\n}", 2, "does not fit 32 bits"},
        Malformed{"window W: T {\n  Left = -2147483649\n}", 2, "does not fit 32 bits"},
        Malformed{"window W: T {\n  Left = 12px\n}", 2, "malformed number '12p'"},
        Malformed{"window W: T {\n  Left = 0x\n}", 2, "without hexadecimal digits"},
        Malformed{"window W: T {\n\n  Left = @\n}", 3, "unexpected character '@'"},
        Malformed{"window W: T {\n  Left = \x01\n}", 2, "unexpected character byte 0x01"}));

TEST(DescriptionParser, RefusesNestingBeyondAnyRealWindowWithoutExhaustingTheStack) {
  std::string text = "window W: T {";
  // Each round opens one more control inside the last and none is closed. The parser must answer
  // with an exception, since a stack overflow would end the whole test program.
  for (int i = 0; i < 10000; ++i) text += " C: T {";
  EXPECT_THROW(ParseWindowDescription(text, "deep"), DescriptionError);
}

}  // namespace
}  // namespace ui::descriptions
