// TFont: typeface, height, style, colour and character set of drawn text.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "ui/base/Types.h"

namespace ui {

enum class TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A set of TFontStyle values.
class TFontStyles {
 public:
  TFontStyles() = default;
  TFontStyles(std::initializer_list<TFontStyle> styles) {
    for (TFontStyle s : styles) bits_ |= std::uint8_t(s);
  }
  bool Contains(TFontStyle s) const { return bits_ & std::uint8_t(s); }
  friend bool operator==(const TFontStyles&, const TFontStyles&) = default;

 private:
  std::uint8_t bits_ = 0;
};

enum class TFontCharset : std::uint8_t { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1 };

class TFont {
 public:
  // Called after every change; controls use it for their font-changed notification.
  std::function<void()> OnChange;

  const std::string& Name() const { return name_; }
  // Negative: the character height in pixels (without internal leading);
  // positive: the cell height (ascent plus descent).
  int Height() const { return height_; }
  TFontStyles Style() const { return style_; }
  TColor Color() const { return color_; }
  TFontCharset Charset() const { return charset_; }

  // Each setter notifies only when the value really changes; an empty name is ignored.
  void SetName(const std::string& name);
  void SetHeight(int height);
  void SetStyle(TFontStyles style);
  void SetColor(TColor color);
  void SetCharset(TFontCharset charset);

  // Takes every attribute of `other` (one change notification); OnChange stays.
  void Assign(const TFont& other);
  // Every attribute equal (OnChange aside).
  bool SameLook(const TFont& other) const;

 private:
  void Changed();

  std::string name_ = "MS Sans Serif";
  int height_ = -11;
  TFontStyles style_;
  TColor color_ = clWindowText;
  TFontCharset charset_ = TFontCharset::DEFAULT_CHARSET;
};

}  // namespace ui
