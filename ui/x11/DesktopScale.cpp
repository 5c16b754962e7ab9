// Reading the desktop's density settings.
#include "ui/x11/DesktopScale.h"

#include <X11/Xresource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "ui/display/DisplayScale.h"

namespace ui::x11 {

std::optional<int> XftDpi(Display* display) {
  const char* resources = XResourceManagerString(display);
  if (resources == nullptr) return std::nullopt;
  XrmInitialize();
  std::unique_ptr<_XrmHashBucketRec, decltype(&XrmDestroyDatabase)> database(XrmGetStringDatabase(resources),
                                                                             &XrmDestroyDatabase);
  char* type = nullptr;
  XrmValue value{};
  if (!database || !XrmGetResource(database.get(), "Xft.dpi", "Xft.Dpi", &type, &value) || value.addr == nullptr)
    return std::nullopt;
  char* end = nullptr;
  const double dpi = std::strtod(value.addr, &end);
  if (end == value.addr || !(dpi > 0)) return std::nullopt;
  // Far beyond any screen's density (and infinity) are held where the scale
  // rules hold them anyway, before the conversion to int.
  return int(std::lround(std::min(dpi, 96.0 * kMaxScale)));
}

ScaleFactor DesktopScaleOf(Display* display) {
  const char* gdkScale = std::getenv("GDK_SCALE");
  return DesktopScale(gdkScale ? std::optional<std::string_view>(gdkScale) : std::nullopt, XftDpi(display));
}

}  // namespace ui::x11
