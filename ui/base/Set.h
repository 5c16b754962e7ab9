// TSet: a small set of the values of an enumeration with at most 32 members,
// standing in for the platform's set types (control styles, border icons).
#pragma once

#include <cstdint>
#include <initializer_list>

namespace ui {

template <typename Enum>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<Enum> values) {
    for (Enum v : values) Include(v);
  }

  constexpr bool Contains(Enum v) const { return bits_ & Bit(v); }
  constexpr void Include(Enum v) { bits_ |= Bit(v); }
  constexpr void Exclude(Enum v) { bits_ &= ~Bit(v); }
  constexpr bool Empty() const { return bits_ == 0; }

  friend constexpr TSet operator+(TSet a, Enum v) {
    a.Include(v);
    return a;
  }
  friend constexpr TSet operator-(TSet a, Enum v) {
    a.Exclude(v);
    return a;
  }
  friend constexpr bool operator==(const TSet&, const TSet&) = default;

 private:
  static constexpr std::uint32_t Bit(Enum v) { return std::uint32_t(1) << static_cast<unsigned>(v); }
  std::uint32_t bits_ = 0;
};

}  // namespace ui
