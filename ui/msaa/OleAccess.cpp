/*
 * Looks up two functions of oleacc.dll at run time and hands them out as one table, resolved on
 * the first Load() and reused afterwards, a failed attempt included.
 */
#include "ui/msaa/OleAccess.h"

namespace ui::msaa {
namespace {

template <class Call>
bool Find(HMODULE library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  return call != nullptr;
}

const OleAccess* Resolve() {
  HMODULE library = LoadLibraryW(L"oleacc.dll");
  if (library == nullptr) return nullptr;
  static OleAccess access;
  // One missing function makes the result null, so a caller never gets a half-filled table.
  const bool complete = Find(library, "LresultFromObject", access.LresultFromObject) &&
                        Find(library, "CreateStdAccessibleObject", access.CreateStdAccessibleObject);
  return complete ? &access : nullptr;
}

}  // namespace

const OleAccess* OleAccess::Load() {
  static const OleAccess* const access = Resolve();
  return access;
}

}  // namespace ui::msaa
