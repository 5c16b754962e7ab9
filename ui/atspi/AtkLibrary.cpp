// Finding the toolkit's calls in the bridge's library and those it brought in.
#include "ui/atspi/AtkLibrary.h"

#include <dlfcn.h>

namespace ui::atspi {
namespace {

// The bridge's library names the toolkit, GLib and D-Bus as its own needs,
// so looking calls up through its handle finds theirs too.
constexpr const char* kBridgeLibrary = "libatk-bridge-2.0.so.0";

const AtkLibrary* Resolve() {
  void* handle = dlopen(kBridgeLibrary, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  static AtkLibrary library;
  bool complete = true;
#define LAUNCHER_ATK_FIND(name)                                                  \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name)); \
  complete = complete && library.name != nullptr;
  LAUNCHER_ATK_CALLS(LAUNCHER_ATK_FIND)
#undef LAUNCHER_ATK_FIND
  return complete ? &library : nullptr;
}

}  // namespace

const AtkLibrary* AtkLibrary::Load() {
  static const AtkLibrary* const library = Resolve();
  return library;
}

}  // namespace ui::atspi
