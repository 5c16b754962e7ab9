// LaunchTexts: the catalogue the launcher's texts are read from. Each text is
// looked up at the moment of use, so a translation is a catalogue file and
// touches no code.
#pragma once

#include <string>

#include "texts/LaunchRes.h"

namespace texts {

class LaunchTexts {
 public:
  // The catalogue the build chose.
  LaunchTexts();
  // A catalogue among the program's resources, such as "texts/en.catalog".
  explicit LaunchTexts(std::string catalogResource);

  // The text, read from the catalogue now. Throws TextCatalogError when the
  // catalogue is missing, malformed or lacks the name.
  std::string LoadResString(ResourceString id) const;

 private:
  std::string catalogResource_;
};

}  // namespace texts
