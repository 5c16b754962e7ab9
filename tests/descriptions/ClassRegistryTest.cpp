// The one registry: form classes are control classes deriving from TForm, and
// faults in what a program registers are reported at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/FormClass.h"
#include "ui/descriptions/ClassRegistry.h"
#include "ui/descriptions/WidgetClasses.h"
#include "ui/headless/HeadlessBackend.h"

namespace ui::descriptions {
namespace {

using ::testing::HasSubstr;

// Checks that form classes and control classes share one registry. Each test starts with a fresh
// ClassRegistry, lets RegisterWidgetClasses add the built-in control classes first, then registers
// form classes made by PlainFormClass and looks them up by name or through a live form. The
// registry hands back the address of the record it was given, and a derived record points at its
// base, so both must stay alive while the registry is in use.
TFormClass PlainFormClass(std::string name, const TFormClass* base = nullptr) {
  return {std::move(name), base, "", CreateFormOf<TForm>, {}};
}

TEST(ClassRegistry, AFormClassIsTheMostDerivedControlClassOfItsWindows) {
  ClassRegistry classes;
  RegisterWidgetClasses(classes);
  const TFormClass base = PlainFormClass("TBaseForm");
  const TFormClass derived = PlainFormClass("TDerivedForm", &base);
  classes.RegisterFormClass(base);
  classes.RegisterFormClass(derived);
  EXPECT_EQ(&classes.FormClass("TDERIVEDFORM"), &derived) << "the program's record, not a copy";

  HeadlessBackend backend;
  TApplication application(backend);
  const struct {
    const TFormClass* made;
    const char* controlClass;
  } cases[] = {{&base, "TBaseForm"}, {&derived, "TDerivedForm"}};
  for (const auto& c : cases) {
    // The lookup goes from a live form back to its record: a TDerivedForm must give its own class,
    // not TBaseForm or TForm, which it also is.
    const ControlClass* controlClass = classes.ControlClassOf(*application.CreateForm(*c.made));
    ASSERT_NE(controlClass, nullptr);
    EXPECT_EQ(controlClass->name, c.controlClass);
    EXPECT_EQ(controlClass->form, c.made);
    // PlainFormClass publishes no ClientWidth, so finding it here proves that the search climbs
    // the chain of bases.
    EXPECT_NE(FindProperty(*controlClass, "ClientWidth"), nullptr) << "inherited from TForm";
  }
  // A form built directly has no form class record, so the lookup falls back to the control class
  // TForm.
  TForm unregistered(nullptr);
  EXPECT_EQ(classes.ControlClassOf(unregistered)->name, "TForm");
}

TEST(ClassRegistry, FaultsInWhatIsRegisteredAreReportedWithTheClass) {
  const struct {
    const char* name;
    std::function<void(ClassRegistry&)> registerClasses;
    const char* message;
  } cases[] = {
      {"control class with an unknown base",
       [](ClassRegistry& r) { r.RegisterControlClass<TForm>("TOdd", "TMissing", {}); },
       "base class TMissing of TOdd is not registered"},
      {"form class with an unknown base",
       [](ClassRegistry& r) {
         // Static, because the registry outlives this lambda and a local record would be gone when
         // it returns.
         static const TFormClass missing = PlainFormClass("TMissingForm");
         static const TFormClass odd = PlainFormClass("TOddForm", &missing);
         r.RegisterFormClass(odd);
       },
       "no form class TMissingForm is registered"},
      {"form class twice",
       [](ClassRegistry& r) {
         static const TFormClass odd = PlainFormClass("TOddForm");
         // Names are compared without regard to case, so this collides with TOddForm; the message
         // quotes the spelling of the second registration.
         static const TFormClass sameName = PlainFormClass("toddform");
         r.RegisterFormClass(odd);
         r.RegisterFormClass(sameName);
       },
       "the class toddform is registered twice"},
      {"form class named like a control class",
       [](ClassRegistry& r) {
         static const TFormClass label = PlainFormClass("TLabel");
         r.RegisterFormClass(label);
       },
       "the class TLabel is registered twice"},
  };
  for (const auto& c : cases) {
    // A registry for each case, or the TOddForm left by one case would collide with that of
    // another.
    ClassRegistry classes;
    RegisterWidgetClasses(classes);
    try {
      c.registerClasses(classes);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const std::logic_error& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.name;
    }
  }
  // Without the widget classes there is no TForm to derive from, so even a form class with no base
  // of its own is refused.
  ClassRegistry withoutWidgets;
  const TFormClass odd = PlainFormClass("TOddForm");
  EXPECT_THROW(withoutWidgets.RegisterFormClass(odd), std::logic_error);
}

}  // namespace
}  // namespace ui::descriptions
