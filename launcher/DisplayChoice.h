// Which display system the launcher shows its windows on, on Linux: the
// desktop's own Wayland compositor when there is one, X11 otherwise.
// LAUNCHER_BACKEND (like the toolkits' GDK_BACKEND) forces one.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace launcher {

enum class DisplaySystem { Wayland, X11 };

// `forced`: the value of LAUNCHER_BACKEND, if set ("wayland" or "x11"; an
// empty or unknown value forces nothing). `compositorAnswers` is asked
// only when nothing is forced.
DisplaySystem ChooseDisplaySystem(std::optional<std::string_view> forced,
                                  const std::function<bool()>& compositorAnswers);

// Whether `forced` is a value ChooseDisplaySystem knows (or nothing).
bool IsKnownDisplaySystem(std::optional<std::string_view> forced);

}  // namespace launcher
