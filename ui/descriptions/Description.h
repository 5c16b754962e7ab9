// The syntax tree of one window description: the window's properties and its
// controls, each item with the line it was written on.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ui::descriptions {

// A property value as written. Which kinds a property accepts is up to its type.
struct Value {
  enum class Kind { Integer, Text, Boolean, Identifier, Set };

  Kind kind = Kind::Integer;
  std::int64_t integer = 0;          // Integer: any 32-bit pattern, signed or not
  bool boolean = false;              // Boolean
  std::string text;                  // Text (unescaped UTF-8) or Identifier
  std::vector<std::string> members;  // Set: identifiers in the order written
};

// `Font.Height = -11`: a property name, possibly dotted, and its value.
struct PropertyAssignment {
  std::string name;
  Value value;
  int line = 0;
};

struct ControlDescription;

// The body of a window or control: properties and controls, in the order written.
using Item = std::variant<PropertyAssignment, ControlDescription>;

// `Name: TClass { ... }` adds a control; `Name { ... }` changes an inherited one
// (className stays empty).
struct ControlDescription {
  std::string name;
  std::string className;
  std::vector<Item> items;
  int line = 0;

  bool IsInherited() const { return className.empty(); }
};

struct WindowDescription {
  std::string source;  // where the text came from, e.g. "windows/MainForm.window"
  std::string name;    // the window's component name
  std::string className;
  std::vector<Item> items;
  int line = 0;
};

}  // namespace ui::descriptions
