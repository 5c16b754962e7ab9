// Handler lookup along a form class chain.
#include "ui/FormClass.h"

#include <algorithm>

#include "ui/base/TextCompare.h"

namespace ui {

// Searches a form class chain by walking `base` links from the most derived class upwards, so the
// first match wins and hides handlers of the same name further down the chain.
const TPublishedHandler* FindPublishedHandler(const TFormClass& formClass, std::string_view name) {
  for (const TFormClass* c = &formClass; c; c = c->base)
    for (const TPublishedHandler& h : c->handlers)
      if (SameTextIgnoringCase(h.name, name)) return &h;
  return nullptr;
}

TNotifyEvent FindHandler(TForm& form, std::string_view name) {
  if (!form.FormClass()) return {};
  const TPublishedHandler* handler = FindPublishedHandler(*form.FormClass(), name);
  if (!handler) return {};
  // Copies the handler's function but holds the form by reference, so the event must not be called
  // after the form is destroyed.
  return [&form, call = handler->call](TObject* sender) { call(form, sender); };
}

std::vector<const TFormClass*> ClassChain(const TFormClass& formClass) {
  std::vector<const TFormClass*> chain;
  for (const TFormClass* c = &formClass; c; c = c->base) chain.push_back(c);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

}  // namespace ui
