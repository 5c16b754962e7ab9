// What the program does when the X server refuses a request or goes away.
#pragma once

#include <string>

namespace ui::x11 {

// A protocol error is reported on stderr and the program goes on; losing the
// server ends the program at once with one line on stderr and status 1.
// `displayName` is named in that line.
void InstallFaultHandlers(const std::string& displayName);

}  // namespace ui::x11
