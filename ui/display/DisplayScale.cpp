// The scale rules: the dots per inch and the toolkit's override, and the fit on the monitor.
#include "ui/display/DisplayScale.h"

#include <algorithm>
#include <charconv>

namespace ui {

namespace {
constexpr int kBaseDpi = 96;
}  // namespace

int ScaleForDpi(int dpi) { return std::max(1, (dpi * 4 + kBaseDpi) / (kBaseDpi * 4)); }

int DesktopScale(std::optional<std::string_view> gdkScale, std::optional<int> xftDpi) {
  if (gdkScale) {
    int scale = 0;
    const char* end = gdkScale->data() + gdkScale->size();
    const auto [stop, error] = std::from_chars(gdkScale->data(), end, scale);
    if (error == std::errc() && stop == end && scale >= 1) return scale;
  }
  return xftDpi ? ScaleForDpi(*xftDpi) : 1;
}

int ScaleThatFits(int wanted, TSize client, TSize area) {
  for (int scale = wanted; scale > 1; --scale)
    if (client.cx * scale <= area.cx && client.cy * scale <= area.cy) return scale;
  return 1;
}

}  // namespace ui
