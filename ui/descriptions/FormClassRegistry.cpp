// The list of registered form classes.
#include "ui/descriptions/FormClassRegistry.h"

#include <algorithm>

namespace ui::descriptions {
namespace {

// A function-local list, so registrars in other files may run first.
std::vector<const TFormClass*>& FormClasses() {
  static std::vector<const TFormClass*> classes;
  return classes;
}

}  // namespace

void RegisterFormClass(const TFormClass& formClass) {
  std::vector<const TFormClass*>& classes = FormClasses();
  if (std::find(classes.begin(), classes.end(), &formClass) == classes.end()) classes.push_back(&formClass);
}

const std::vector<const TFormClass*>& RegisteredFormClasses() { return FormClasses(); }

}  // namespace ui::descriptions
