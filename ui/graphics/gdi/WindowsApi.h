// <windows.h> for the widget layer's Windows code, its drawing and its
// back-end: the header's colour and character-set macros would clash with the
// widget layer's own names, and its ANSI-or-wide renaming of CreateWindow
// would rename the back-end's member of that name.
#pragma once

#include <windows.h>

#undef GetRValue
#undef GetGValue
#undef GetBValue
#undef CreateWindow
#undef ANSI_CHARSET
#undef DEFAULT_CHARSET
