// What the program does when the X server refuses a request or goes away.
#pragma once

#include <string>

typedef struct _XDisplay Display;

namespace ui::x11 {

// A protocol error is reported on stderr and the program goes on; losing the
// server ends the program at once with one line on stderr and status 1.
// `displayName` is named in that line.
void InstallFaultHandlers(const std::string& displayName);

// Our windows, which another program may destroy at any moment: a request
// already on its way to one of them then fails with BadWindow or BadDrawable.
// That failure is expected and says nothing that the window's DestroyNotify
// does not, so it is not reported.
void ToleratesLossOf(Display* display, unsigned long window);
// The connection is closed: its windows are forgotten.
void ForgetWindowsOf(Display* display);

}  // namespace ui::x11
