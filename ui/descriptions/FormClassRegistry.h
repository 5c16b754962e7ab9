// The form classes a program defines, listed so that a check can create every
// window from its descriptions. Each defining library registers its classes:
//   const FormClassRegistrar registerMainForm(TMainFormClass);
// (and adds itself to the CMake global property LAUNCHER_FORM_CLASS_LIBRARIES,
// so the check links all of it).
#pragma once

#include <vector>

#include "ui/FormClass.h"

namespace ui::descriptions {

// Adds `formClass` (which must outlive the program's use of the list); adding
// one twice changes nothing.
void RegisterFormClass(const TFormClass& formClass);

// In the order registered.
const std::vector<const TFormClass*>& RegisteredFormClasses();

// Registers a form class when the program starts.
struct FormClassRegistrar {
  explicit FormClassRegistrar(const TFormClass& formClass) { RegisterFormClass(formClass); }
};

}  // namespace ui::descriptions
