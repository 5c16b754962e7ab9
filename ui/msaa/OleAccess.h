// The system's accessibility library, loaded when a screen reader first asks
// a window for its accessible object: a session without one never loads it.
#pragma once

#include "ui/graphics/gdi/WindowsApi.h"
// After <windows.h>, through the header above.
#include <oleacc.h>

namespace ui::msaa {

struct OleAccess {
  decltype(&::LresultFromObject) LresultFromObject = nullptr;
  decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject = nullptr;

  // Null when the system lacks the library. Loaded once, never unloaded.
  static const OleAccess* Load();
};

}  // namespace ui::msaa
