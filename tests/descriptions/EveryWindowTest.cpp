// Every window the program carries must build from its descriptions, and every
// registered control class must hold the defaults it declares.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "launcher/WindowClasses.h"
#include "os/RecordingOsServices.h"
#include "resources/Resources.h"
#include "texts/LanguageChoice.h"
#include "texts/LaunchTexts.h"
#include "ui/Application.h"
#include "ui/descriptions/ClassRegistry.h"
#include "ui/descriptions/DescriptionError.h"
#include "ui/descriptions/DescriptionParser.h"
#include "ui/descriptions/WindowDescriptions.h"
#include "ui/headless/HeadlessBackend.h"

namespace ui::descriptions {
namespace {

// Runs the program's own window descriptions and control classes through the real registry, with a
// headless backend in place of a screen. The fixture registers the classes as the launcher does;
// the tests then walk the embedded resources, the form classes in each carried language, and the
// control classes. New windows, languages and controls are thus covered without a change here,
// provided they are embedded or registered.
bool IsWindowDescription(std::string_view name) {
  return name.starts_with("windows/") && name.ends_with(".window");
}

// Every class of the program, registered as start-up registers them.
class EveryWindow : public ::testing::Test {
 protected:
  // The body runs after all members are built, so the registry and the window classes are ready to
  // be used.
  EveryWindow() { launcher::RegisterLauncherClasses(classes, windows); }

  // The order of these members matters: windows is built from system and texts, so both must be
  // declared before it.
  os::RecordingOsServices system;
  const texts::LaunchTexts texts;
  const launcher::WindowClasses windows{{system, texts}};
  ClassRegistry classes;
};

TEST_F(EveryWindow, EachEmbeddedDescriptionParsesAndBelongsToARegisteredFormClass) {
  // The table has no stored length; an entry with an empty name ends it.
  for (const resources::embedded::Entry* entry = resources::embedded::table; !entry->name.empty(); ++entry) {
    if (!IsWindowDescription(entry->name)) continue;
    const std::string name(entry->name);
    const std::string_view text(reinterpret_cast<const char*>(entry->bytes.data()), entry->bytes.size());
    try {
      ParseWindowDescription(text, name);
    } catch (const DescriptionError& e) {
      FAIL() << e.what();
    }
    // A description that no form class names would never be used, so parsing well is not enough.
    bool claimed = false;
    for (const TFormClass* formClass : classes.FormClasses())
      claimed |= formClass->descriptionResource == name;
    ASSERT_TRUE(claimed) << name << " is the description of no registered form class";
  }
}

// In every language: a text that a description names and a catalogue lacks
// fails here with the description's file and line.
TEST_F(EveryWindow, EachRegisteredFormClassBuildsFromItsDescriptionsInEveryLanguage) {
  for (const std::string& language : texts::CarriedLanguages()) {
    const texts::LaunchTexts catalogue(language);
    for (const TFormClass* formClass : classes.FormClasses()) {
      // A new backend for each form class, so that an error box found below belongs to this class
      // and language.
      HeadlessBackend backend;
      TApplication application(backend);
      // Must come before CreateForm, which builds the form through what is installed here. The
      // text lookup refers to the catalogue of the current language, which outlives the
      // application.
      InstallWindowDescriptions(application, classes,
                                [&catalogue](std::string_view name) { return catalogue.LoadText(name); });
      try {
        application.CreateForm(*formClass);
      } catch (const DescriptionError& e) {
        FAIL() << formClass->className << " in " << catalogue.CatalogueName() << ": " << e.what();
      }
      // Creation can fail in two ways, by an exception or by an error box. The message is read
      // only when the assertion fails, so front() is not reached on an empty list.
      ASSERT_TRUE(backend.ErrorBoxes().empty())
          << formClass->className << "'s creation reported: " << backend.ErrorBoxes().front().message;
    }
  }
}

TEST_F(EveryWindow, EachControlClassHoldsTheDefaultsItDeclares) {
  for (const ControlClass* controlClass : classes.ControlClasses()) {
    // A class without a create function cannot be instantiated, so there is no object to check.
    if (!controlClass->create) continue;
    // Created without an owner, so the test must delete it itself.
    const std::unique_ptr<TComponent> component(controlClass->create(nullptr));
    for (const PublishedProperty* property : PublishedProperties(*controlClass)) {
      // Properties that declare no default have no check to run.
      if (!property->holdsDefault) continue;
      EXPECT_TRUE(property->holdsDefault(*component))
          << "a new " << controlClass->name << " does not hold its declared " << property->name << " = "
          << property->defaultValue;
    }
  }
}

}  // namespace
}  // namespace ui::descriptions
