// Which display system the launcher opens on Linux: the variable forces one,
// else a compositor that answers wins, and it is asked only when it matters.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "launcher/DisplayChoice.h"

namespace launcher {
namespace {

struct Case {
  const char* name;
  std::optional<std::string_view> forced;
  bool compositorAnswers;
  DisplaySystem expected;
  bool asksTheCompositor;
  bool known;  // a value the entry does not warn about
};

TEST(DisplayChoice, TheVariableForcesElseALiveCompositorWins) {
  const Case cases[] = {
      {"nothing forced, a compositor", std::nullopt, true, DisplaySystem::Wayland, true, true},
      {"nothing forced, none", std::nullopt, false, DisplaySystem::X11, true, true},
      {"empty forces nothing", "", true, DisplaySystem::Wayland, true, true},
      {"x11 over a live compositor", "x11", true, DisplaySystem::X11, false, true},
      {"wayland without one (its error then says so)", "wayland", false, DisplaySystem::Wayland, false, true},
      {"an unknown value forces nothing", "quartz", false, DisplaySystem::X11, true, false},
      {"names are as toolkits spell them", "Wayland", false, DisplaySystem::X11, true, false},
  };
  for (const Case& c : cases) {
    bool asked = false;
    const DisplaySystem chosen = ChooseDisplaySystem(c.forced, [&] {
      asked = true;
      return c.compositorAnswers;
    });
    EXPECT_EQ(chosen, c.expected) << c.name;
    EXPECT_EQ(asked, c.asksTheCompositor) << c.name;
    EXPECT_EQ(IsKnownDisplaySystem(c.forced), c.known) << c.name;
  }
}

}  // namespace
}  // namespace launcher
