// Filling a table of a loaded library's calls, named as the library names them.
#pragma once

#include <dlfcn.h>

namespace ui::atspi {

// Sets `call` to the function `name` of the library `handle`; false when the
// library lacks it.
template <class Call>
bool FindCall(void* handle, const char* name, Call& call) {
  call = reinterpret_cast<Call>(dlsym(handle, name));
  return call != nullptr;
}

}  // namespace ui::atspi

// For an X-macro list of calls, in a scope with the library's `handle`, the
// table `calls` and a `complete` that turns false when any call is missing:
//   LAUNCHER_DBUS_CALLS(LAUNCHER_FIND_CALL)
#define LAUNCHER_FIND_CALL(name) complete = ::ui::atspi::FindCall(handle, #name, calls.name) && complete;
