// <windows.h>, and the shell's calls that need it first, for code that also
// uses the operating-system services: the header's macro that renames
// SetCurrentDirectory to its ANSI or wide function would rename the
// services' member of that name too.
#pragma once

#include <windows.h>

#include <shellapi.h>

#undef SetCurrentDirectory
