// FormFactory: where a reader of window descriptions takes part in making
// forms. The application implements it; ui/descriptions installs its reader.
#pragma once

#include <functional>

namespace ui {

class TForm;
struct TFormClass;

// Applies the window description of one class of a form's class chain onto
// the form. Form creation calls it for every class of the chain, base first.
using WindowDescriptionReader = std::function<void(TForm& form, const TFormClass& formClass)>;

class FormFactory {
 public:
  // Without a reader, forms keep what their constructors gave them.
  virtual void SetWindowDescriptionReader(WindowDescriptionReader reader) = 0;

 protected:
  ~FormFactory() = default;
};

}  // namespace ui
