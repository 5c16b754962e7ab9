#include "launcher/DisplayChoice.h"

namespace launcher {

bool IsKnownDisplaySystem(std::optional<std::string_view> forced) {
  return !forced || forced->empty() || *forced == "wayland" || *forced == "x11";
}

DisplaySystem ChooseDisplaySystem(std::optional<std::string_view> forced,
                                  const std::function<bool()>& compositorAnswers) {
  if (forced == "wayland") return DisplaySystem::Wayland;
  if (forced == "x11") return DisplaySystem::X11;
  return compositorAnswers() ? DisplaySystem::Wayland : DisplaySystem::X11;
}

}  // namespace launcher
