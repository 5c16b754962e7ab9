// The application's hook for window descriptions.
#include "ui/descriptions/WindowDescriptions.h"

#include <utility>

#include "ui/base/TextCompare.h"
#include "ui/descriptions/DescriptionApplier.h"
#include "ui/descriptions/DescriptionError.h"

namespace ui::descriptions {

void InstallWindowDescriptions(FormFactory& application, const ClassRegistry& classes,
                               CatalogueTexts texts, std::shared_ptr<DescriptionLibrary> library) {
  // The library is resolved once, at installation, so the windows created later all go through the
  // same one.
  if (!library) library = std::make_shared<DescriptionLibrary>(classes.Resources());
  // The closure outlives this call: it owns the texts and shares the library, but holds the
  // registry only by reference.
  application.SetWindowDescriptionReader(
      [&classes, texts = std::move(texts), library](TForm& form, const TFormClass& formClass) {
        ApplyWindowDescription(classes, texts, form, formClass, *library);
      });
}

void ApplyWindowDescription(const ClassRegistry& classes, const CatalogueTexts& texts, TForm& form,
                            const TFormClass& formClass, DescriptionLibrary& library) {
  if (formClass.descriptionResource.empty()) return;
  const WindowDescription& description = library.Get(formClass.descriptionResource);
  // Checked before the applier runs, so a mismatched description changes nothing on the form.
  if (!SameTextIgnoringCase(description.className, formClass.className)) {
    throw DescriptionError(description.source, description.line,
                           "this describes " + description.className + ", but it is the description of " +
                               formClass.className);
  }
  // True for the form's own class, or when the form has no class set. For a form of class B
  // derived from A, A's description is applied with KeepName and B's with TakeDescribedName.
  const bool ownClass = form.FormClass() == nullptr || form.FormClass() == &formClass;
  DescriptionApplier(classes, texts, library, form, description,
                     ownClass ? WindowNaming::TakeDescribedName : WindowNaming::KeepName)
      .Apply();
}

}  // namespace ui::descriptions
