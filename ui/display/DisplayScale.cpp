// The scale rules: the dots per inch and the toolkit's override, and the fit on the monitor.
#include "ui/display/DisplayScale.h"

#include <algorithm>
#include <charconv>

namespace ui {

namespace {
constexpr long long kBaseDpi = 96;
constexpr int kMaxQuarters = kMaxScale * 4;

ScaleFactor Clamped(long long quarters) {
  return ScaleFactor::FromQuarters(int(std::clamp<long long>(quarters, 4, kMaxQuarters)));
}
}  // namespace

ScaleFactor ScaleForDpi(long long dpi) {
  // A quarter of 96 is 24 dots per inch; the clamp first keeps the sum in range.
  const long long held = std::clamp<long long>(dpi, 0, kBaseDpi * kMaxScale);
  return Clamped((held + 12) / 24);
}

ScaleFactor DesktopScale(std::optional<std::string_view> gdkScale, std::optional<int> xftDpi) {
  if (gdkScale && !gdkScale->empty() && gdkScale->front() != '-') {
    long long scale = 0;
    const char* end = gdkScale->data() + gdkScale->size();
    const auto [stop, error] = std::from_chars(gdkScale->data(), end, scale);
    // A number too large even for 64 bits is still a whole number asked for.
    if (stop == end && error == std::errc::result_out_of_range) return Clamped(kMaxQuarters);
    if (stop == end && error == std::errc() && scale >= 1)
      return Clamped(std::min<long long>(scale, kMaxScale) * 4);
  }
  return xftDpi ? ScaleForDpi(*xftDpi) : ScaleFactor();
}

ScaleFactor ScaleThatFits(ScaleFactor wanted, TSize client, TSize area) {
  if (client.cx <= 0 || client.cy <= 0 || area.cx <= 0 || area.cy <= 0) return ScaleFactor();
  // The most quarters at which both sides fit, by division: nothing is
  // multiplied by an untrusted scale.
  const long long fitting = std::min(4LL * area.cx / client.cx, 4LL * area.cy / client.cy);
  return Clamped(std::min<long long>(wanted.Quarters(), fitting));
}

}  // namespace ui
