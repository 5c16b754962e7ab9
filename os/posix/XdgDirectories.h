// The folders that the XDG rules search for configuration and data.
#pragma once

#include <string>
#include <vector>

namespace os {

// Each list most important first, every folder once.
struct XdgDirectories {
  std::vector<std::string> config;    // XDG_CONFIG_HOME, then XDG_CONFIG_DIRS
  std::vector<std::string> data;      // XDG_DATA_HOME, then XDG_DATA_DIRS
  std::vector<std::string> desktops;  // XDG_CURRENT_DESKTOP, lower case
  std::string menuPrefix;             // XDG_MENU_PREFIX, such as "gnome-"

  // From the environment, with the XDG defaults for unset or empty variables.
  // Only absolute folders are kept. A folder named again is dropped, whether
  // by the same name, with or without a trailing "/", or by another (a link
  // to it): the first naming already decides every lookup.
  static XdgDirectories FromEnvironment();
};

}  // namespace os
