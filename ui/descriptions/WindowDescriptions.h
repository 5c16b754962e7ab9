// Builds forms from their window descriptions: installed into the
// application, it applies the description of each class of a form's chain,
// base first, before the form's creation event.
#pragma once

#include <memory>

#include "ui/FormClass.h"
#include "ui/FormFactory.h"
#include "ui/descriptions/ApplyContext.h"
#include "ui/descriptions/ClassRegistry.h"
#include "ui/descriptions/DescriptionLibrary.h"

namespace ui::descriptions {

// Makes `application` apply descriptions from `library` to every form it
// creates, resolving their classes in `classes` (which must outlive the
// application) and the texts they name in `texts`; by default the
// descriptions among the resources that `classes` names.
void InstallWindowDescriptions(FormFactory& application, const ClassRegistry& classes,
                               CatalogueTexts texts, std::shared_ptr<DescriptionLibrary> library = nullptr);

// Applies the description of `formClass`, one class of `form`'s chain, onto
// `form`; a class without a description resource adds nothing. Throws
// DescriptionError when the description is missing, malformed or does not resolve.
void ApplyWindowDescription(const ClassRegistry& classes, const CatalogueTexts& texts, TForm& form,
                            const TFormClass& formClass, DescriptionLibrary& library);

}  // namespace ui::descriptions
