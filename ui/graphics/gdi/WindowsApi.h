// <windows.h> for the widget layer's Windows code: the header's colour and
// character-set macros and its ANSI-or-wide renaming of CreateWindow would
// clash with the widget layer's own names.
#pragma once

#include <windows.h>

#undef GetRValue
#undef GetGValue
#undef GetBValue
#undef CreateWindow
#undef ANSI_CHARSET
#undef DEFAULT_CHARSET
