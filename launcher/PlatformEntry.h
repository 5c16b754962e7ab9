// The platform's half of the program entry: the display and the operating
// system's services that the launcher runs on. One implementation per platform
// (X11Entry.cpp, Win32Entry.cpp); the build links the one it targets.
#pragma once

#include <span>

#include "launcher/CommandLine.h"

namespace launcher {

// Runs this build's edition on the platform's desktop and returns the exit status.
int RunOnPlatform(std::span<char* const> arguments, const ProgramIdentity& identity);

}  // namespace launcher
