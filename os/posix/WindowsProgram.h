// Recognising a program built for Windows, which Linux runs only through Wine.
#pragma once

#include <string>

namespace os {

// The program that runs Windows programs here, looked up on the search path.
inline constexpr const char* kWindowsProgramRunner = "wine";

// True when the file at `path` is a Windows program: an "MZ" header whose
// pointer to the new header leads to the "PE\0\0" signature. A DOS program
// with no such header is not one, nor is anything that cannot be read.
bool IsWindowsProgram(const std::string& path);

// False when `path` holds a character that Windows names cannot, which Wine
// then cannot give a program it runs from there: ", \, *, ?, <, >, | or a
// control character such as a line break (the colon it can).
bool WineCanName(const std::string& path);

}  // namespace os
