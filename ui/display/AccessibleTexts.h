// How screen readers hear the program: its name, its language, and the
// choices' one action, in the words of the catalogue in use.
#pragma once

#include <string>

namespace ui {

struct AccessibleTexts {
  std::string applicationName;
  std::string locale;             // "fr", "en"
  std::string actionName;         // "Appuyer"
  std::string actionDescription;  // what pressing a choice does
  std::string actionKey;          // the key that does it, as toolkits name keys
};

}  // namespace ui
