// Typed helpers that make a PublishedProperty from a getter and a setter, so
// that a class's table of properties reads as a few lines:
//   Integer<THotSpot>("TextMargin", &THotSpot::TextMargin, &THotSpot::SetTextMargin).Default(4)
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/base/Font.h"
#include "ui/base/TextCompare.h"
#include "ui/base/Types.h"
#include "ui/descriptions/ColorNames.h"
#include "ui/descriptions/PublishedProperty.h"
#include "ui/pictures/Icon.h"
#include "ui/pictures/JPEGImage.h"

namespace ui::descriptions {

// The names of an enumeration's values, as descriptions write them.
template <class E>
struct NamedValue {
  std::string_view name;
  E value;
};
template <class E>
using NamedValues = std::vector<NamedValue<E>>;

// Reading values of each kind; each throws ValueError naming what it expected.
namespace read {
int Integer(const Value& value);
bool Boolean(const Value& value);
std::string Text(const Value& value);
// A text in double quotes, or the name of a text of the program's catalogue
// (`Caption = SBrowseCaption`), read through `context`.
std::string Text(const Value& value, ApplyContext& context);
TColor Color(const Value& value);
const std::string& Identifier(const Value& value, std::string_view expected);
std::unique_ptr<TJPEGImage> Picture(const Value& value, ApplyContext& context);
std::unique_ptr<TIcon> Icon(const Value& value, ApplyContext& context);
[[noreturn]] void Fail(std::string_view expected, const Value& found);

// "a, b, c"
template <class E>
std::string Names(const NamedValues<E>& names) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) list += (i ? ", " : "") + std::string(names[i].name);
  return list;
}

template <class E>
std::string Choices(const NamedValues<E>& names) {
  return "one of " + Names(names);
}

template <class E>
E Named(std::string_view name, const NamedValues<E>& names) {
  for (const NamedValue<E>& named : names) {
    if (SameTextIgnoringCase(named.name, name)) return named.value;
  }
  throw ValueError("unknown value '" + std::string(name) + "'; expected " + Choices(names));
}

template <class E>
std::string NameOf(E value, const NamedValues<E>& names) {
  for (const NamedValue<E>& named : names) {
    if (named.value == value) return std::string(named.name);
  }
  return "?";
}
}  // namespace read

// The component as the class that published the property.
template <class C>
C& As(TComponent& component) {
  return dynamic_cast<C&>(component);
}
template <class C>
const C& As(const TComponent& component) {
  return dynamic_cast<const C&>(component);
}

// A property of class C holding values of type V. Converts to PublishedProperty.
template <class C, class V>
class TypedProperty {
 public:
  using Getter = std::function<V(const C&)>;
  using Setter = std::function<void(C&, V)>;
  using Reader = std::function<V(const Value&, ApplyContext&)>;
  using Writer = std::function<std::string(const V&)>;

  TypedProperty(std::string name, Getter get, Setter set, Reader read, Writer write)
      : get_(std::move(get)), write_(std::move(write)) {
    property_.name = std::move(name);
    property_.apply = [set = std::move(set), read = std::move(read)](
                          TComponent& component, const Value& value, ApplyContext& context) {
      set(As<C>(component), read(value, context));
    };
  }

  // Declares `value` as what a new C holds, so descriptions need not name it.
  TypedProperty Default(V value) && {
    property_.defaultValue = write_(value);
    property_.holdsDefault = [get = get_, value](const TComponent& component) {
      return get(As<C>(component)) == value;
    };
    return std::move(*this);
  }

  operator PublishedProperty() const { return property_; }

 private:
  PublishedProperty property_;
  Getter get_;
  Writer write_;
};

template <class C>
TypedProperty<C, int> Integer(std::string name, std::function<int(const C&)> get,
                              std::function<void(C&, int)> set) {
  return {std::move(name), std::move(get), std::move(set),
          [](const Value& v, ApplyContext&) { return read::Integer(v); },
          [](const int& v) { return std::to_string(v); }};
}

template <class C>
TypedProperty<C, bool> Boolean(std::string name, std::function<bool(const C&)> get,
                               std::function<void(C&, bool)> set) {
  return {std::move(name), std::move(get), std::move(set),
          [](const Value& v, ApplyContext&) { return read::Boolean(v); },
          [](const bool& v) { return std::string(v ? "true" : "false"); }};
}

template <class C>
TypedProperty<C, std::string> Text(std::string name, std::function<std::string(const C&)> get,
                                   std::function<void(C&, std::string)> set) {
  return {std::move(name), std::move(get), std::move(set),
          [](const Value& v, ApplyContext& context) { return read::Text(v, context); },
          [](const std::string& v) {
            std::string quoted = "\"";
            for (char c : v) quoted += (c == '"' || c == '\\') ? std::string{'\\', c} : std::string{c};
            return quoted + '"';
          }};
}

template <class C>
TypedProperty<C, TColor> Color(std::string name, std::function<TColor(const C&)> get,
                               std::function<void(C&, TColor)> set) {
  return {std::move(name), std::move(get), std::move(set),
          [](const Value& v, ApplyContext&) { return read::Color(v); },
          [](const TColor& v) { return ColorToText(v); }};
}

template <class C, class E>
TypedProperty<C, E> Enumeration(std::string name, std::function<E(const C&)> get,
                                std::function<void(C&, E)> set, NamedValues<E> names) {
  return {std::move(name), std::move(get), std::move(set),
          [names](const Value& v, ApplyContext&) {
            return read::Named(read::Identifier(v, read::Choices(names)), names);
          },
          [names](const E& v) { return read::NameOf(v, names); }};
}

// A set such as [biSystemMenu]: S is a set of E with Include and Contains.
template <class C, class S, class E>
TypedProperty<C, S> Set(std::string name, std::function<S(const C&)> get,
                        std::function<void(C&, S)> set, NamedValues<E> names) {
  std::string expected = "a set of " + read::Names(names) + " in [ ]";
  return {std::move(name), std::move(get), std::move(set),
          [names, expected](const Value& v, ApplyContext&) {
            if (v.kind != Value::Kind::Set) read::Fail(expected, v);
            S members;
            for (const std::string& member : v.members) members.Include(read::Named(member, names));
            return members;
          },
          [names](const S& members) {
            std::string text = "[";
            for (const NamedValue<E>& named : names) {
              if (!members.Contains(named.value)) continue;
              text += (text.size() > 1 ? ", " : "") + std::string(named.name);
            }
            return text + "]";
          }};
}

// An event, bound by handler name to the window being built.
template <class C>
PublishedProperty Event(std::string name, std::function<void(C&, TNotifyEvent)> set) {
  return {std::move(name),
          [set = std::move(set)](TComponent& component, const Value& value, ApplyContext& context) {
            set(As<C>(component), context.Handler(read::Identifier(value, "the name of a handler")));
          },
          {}, {}};
}
template <class C>
PublishedProperty Event(std::string name, TNotifyEvent C::*event) {
  return Event<C>(std::move(name), std::function<void(C&, TNotifyEvent)>([event](C& c, TNotifyEvent handler) {
                    c.*event = std::move(handler);
                  }));
}

// A reference to another component of the window, of class R, by its name.
template <class C, class R>
PublishedProperty Reference(std::string name, std::function<void(C&, R*)> set, std::string className) {
  const std::string expected = "the name of a " + className;
  return {std::move(name),
          [set = std::move(set), className, expected](TComponent& component, const Value& value,
                                                      ApplyContext& context) {
            const std::string& target = read::Identifier(value, expected);
            C& self = As<C>(component);
            context.WithComponent(target, [&self, set, className, target](TComponent& found) {
              R* referenced = dynamic_cast<R*>(&found);
              if (!referenced) throw ValueError("'" + target + "' is not a " + className);
              set(self, referenced);
            });
          },
          {}, {}};
}

// A JFIF picture embedded among the resources, named by its resource name.
template <class C>
PublishedProperty Picture(std::string name, std::function<void(C&, std::unique_ptr<TJPEGImage>)> set) {
  return {std::move(name),
          [set = std::move(set)](TComponent& component, const Value& value, ApplyContext& context) {
            set(As<C>(component), read::Picture(value, context));
          },
          {}, {}};
}

// An icon file embedded among the resources, named by its resource name.
template <class C>
PublishedProperty Icon(std::string name, std::function<void(C&, std::unique_ptr<TIcon>)> set) {
  return {std::move(name),
          [set = std::move(set)](TComponent& component, const Value& value, ApplyContext& context) {
            set(As<C>(component), read::Icon(value, context));
          },
          {}, {}};
}

NamedValues<TFontStyle> FontStyleNames();
NamedValues<TFontCharset> FontCharsetNames();
TFontStyles FontStylesOf(const std::vector<TFontStyle>& styles);

// Font.Name, Font.Height, Font.Style, Font.Color and Font.Charset of C's Font().
// Each goes through TFont's setter, so the owner hears of every change.
template <class C>
std::vector<PublishedProperty> FontProperties() {
  const auto font = [](C& c) -> TFont& { return c.Font(); };
  const auto constFont = [](const C& c) -> const TFont& { return c.Font(); };
  const NamedValues<TFontStyle> styles = FontStyleNames();
  const std::string styleExpected = "a set of " + read::Names(styles) + " in [ ]";
  return {
      Text<C>("Font.Name", [=](const C& c) { return constFont(c).Name(); },
              [=](C& c, std::string v) { font(c).SetName(v); }),
      Integer<C>("Font.Height", [=](const C& c) { return constFont(c).Height(); },
                 [=](C& c, int v) { font(c).SetHeight(v); }),
      PublishedProperty{"Font.Style",
                        [=](TComponent& component, const Value& value, ApplyContext&) {
                          if (value.kind != Value::Kind::Set) read::Fail(styleExpected, value);
                          std::vector<TFontStyle> members;
                          for (const std::string& m : value.members) {
                            members.push_back(read::Named(m, styles));
                          }
                          font(As<C>(component)).SetStyle(FontStylesOf(members));
                        },
                        {}, {}},
      Color<C>("Font.Color", [=](const C& c) { return constFont(c).Color(); },
               [=](C& c, TColor v) { font(c).SetColor(v); }),
      Enumeration<C, TFontCharset>("Font.Charset", [=](const C& c) { return constFont(c).Charset(); },
                                   [=](C& c, TFontCharset v) { font(c).SetCharset(v); },
                                   FontCharsetNames()),
  };
}

// What a class publishes, for RegisterControlClass: single properties and
// groups such as FontProperties<C>(), in the order a description lists them.
struct PropertyList {
  PropertyList(PublishedProperty property) : properties{std::move(property)} {}
  template <class C, class V>
  PropertyList(const TypedProperty<C, V>& property) : properties{PublishedProperty(property)} {}
  PropertyList(std::vector<PublishedProperty> group) : properties(std::move(group)) {}

  std::vector<PublishedProperty> properties;
};

}  // namespace ui::descriptions
