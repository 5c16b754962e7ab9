// The form classes a program defines, listed so that a check can create every
// window from its descriptions. Each defining library registers its classes:
//   const FormClassRegistrar registerMainForm(TMainForm::Class);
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
