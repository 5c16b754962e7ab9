// <windows.h> for the back-end: the header's ANSI-or-wide renaming of
// CreateWindow would rename the back-end's member of that name, and its
// colour and character-set macros clash with the widget layer's own names.
#pragma once

#include "ui/graphics/gdi/WindowsApi.h"
