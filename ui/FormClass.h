// TFormClass: what the application knows of a form class: its name, its base,
// its window description, how to make one, and the handlers it publishes so
// that descriptions can bind events to them by name.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/Form.h"
#include "ui/Object.h"

namespace ui {

class TComponent;

// A published handler: called on the form it belongs to, with the event's sender.
using TFormHandler = std::function<void(TForm& self, TObject* sender)>;

struct TPublishedHandler {
  std::string name;
  TFormHandler call;
};

struct TFormClass {
  std::string className;           // "TMainForm"
  const TFormClass* base = nullptr;  // null: derives from TForm itself
  std::string descriptionResource;   // name of its window description among the resources
  // Makes a form of this class, owned by `owner` (which frees it). A program
  // binds here whatever its forms receive when they are made.
  std::function<TForm*(TComponent* owner)> create;
  // Declared by this class itself; a handler of the same name in a derived
  // class replaces it.
  std::vector<TPublishedHandler> handlers;
};

// The factory for TFormClass::create: `CreateFormOf<TMainForm>`.
template <class Form>
TForm* CreateFormOf(TComponent* owner) {
  return new Form(owner);
}

// Publishes `method` of form class `Form` under `name`:
//   PublishHandler("BrowseCDClick", &TMainForm::BrowseCDClick)
template <class Form>
TPublishedHandler PublishHandler(std::string name, void (Form::*method)(TObject* sender)) {
  return {std::move(name), [method](TForm& self, TObject* sender) {
            (dynamic_cast<Form&>(self).*method)(sender);
          }};
}

// The handler called `name` in `formClass` or the nearest base that has one,
// letter case ignored; null when none does.
const TPublishedHandler* FindPublishedHandler(const TFormClass& formClass, std::string_view name);

// The same lookup from `form`'s own class, bound to `form`: ready to assign to
// an event. Empty when the name does not resolve (or the form has no class).
TNotifyEvent FindHandler(TForm& form, std::string_view name);

// The class chain of `formClass`, base first (ending with `formClass`).
std::vector<const TFormClass*> ClassChain(const TFormClass& formClass);

}  // namespace ui
