// Finding the toolkit's calls in the bridge's library and those it brought in.
#include "ui/atspi/AtkLibrary.h"

#include <dlfcn.h>

#include "ui/atspi/LoadedCalls.h"

namespace ui::atspi {
namespace {

// The bridge's library names the toolkit, GLib and D-Bus as its own needs,
// so looking calls up through its handle finds theirs too.
constexpr const char* kBridgeLibrary = "libatk-bridge-2.0.so.0";

const AtkLibrary* Resolve() {
  void* handle = dlopen(kBridgeLibrary, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  static AtkLibrary calls;
  bool complete = true;
  LAUNCHER_ATK_CALLS(LAUNCHER_FIND_CALL)
  return complete ? &calls : nullptr;
}

}  // namespace

const AtkLibrary* AtkLibrary::Load() {
  static const AtkLibrary* const library = Resolve();
  return library;
}

}  // namespace ui::atspi
