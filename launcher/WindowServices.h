// WindowServices: what a launcher window acts through, handed to it when it is
// made: the operating system (the real one in the program, a recording stand-in
// in tests) and the catalogue of its texts.
#pragma once

#include "os/OsServices.h"
#include "texts/LaunchTexts.h"

namespace launcher {

struct WindowServices {
  os::OsServices& os;
  const texts::LaunchTexts& texts;
};

}  // namespace launcher
