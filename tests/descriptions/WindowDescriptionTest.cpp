// Building forms from descriptions: a small class chain shows inheritance of
// descriptions, creation order, notifications, handler binding and errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/FormClass.h"
#include "ui/GraphicControl.h"
#include "ui/descriptions/ClassRegistry.h"
#include "ui/descriptions/DescriptionError.h"
#include "ui/descriptions/WidgetClasses.h"
#include "ui/descriptions/WindowDescriptions.h"
#include "ui/headless/HeadlessBackend.h"

namespace ui::descriptions {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Builds forms from two short in-memory descriptions, one derived from the other, and checks the
// resulting controls, properties, handlers and errors. The fixture registers the probe control and
// keeps the description texts in a map that a test may edit before calling Create, which installs
// the descriptions and asks the application for the form. While a form is built, probes and form
// handlers append lines to this shared journal, so the order of its entries is the order of
// events. It is a global that outlives each fixture, so SetUp empties it, and tests that look at
// clicks alone empty it again after creation.
std::vector<std::string> journal;

// A control that writes each notification it gets to the journal, noting
// whether it had its parent by then.
class TProbe : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  // Stays null unless a description sets it through the "Partner" reference registered in SetUp.
  TProbe* Partner = nullptr;

 protected:
  void TextChanged() override { Note("caption " + Caption()); }
  void FontChanged() override { Note("font " + std::to_string(Font().Height())); }
  void Resized() override { Note("size " + std::to_string(Width())); }

 private:
  // Tests compare whole entries, so a notification that arrives before the parent is set fails
  // them through its suffix: "Added: size 120 (no parent)" does not equal "Added: size 120".
  void Note(const std::string& what) {
    journal.push_back(Name() + ": " + what + (Parent() ? "" : " (no parent)"));
  }
};

class TBaseForm : public TForm {
 public:
  using TForm::TForm;
  // Reads the caption at the moment of the event, so the entry shows which descriptions had been
  // applied by then: "base" after the first, "derived" after both.
  void FormCreate(TObject*) {
    journal.push_back("FormCreate, Button says " + Probe("Button").Caption());
  }
  void ButtonClick(TObject*) { journal.push_back("base ButtonClick"); }
  void OtherClick(TObject*) { journal.push_back("base OtherClick"); }
  // The name must belong to an existing component, since the result is dereferenced unchecked; a
  // component of another class makes the cast throw std::bad_cast.
  TProbe& Probe(const char* name) { return dynamic_cast<TProbe&>(*FindComponent(name)); }
};

class TDerivedForm : public TBaseForm {
 public:
  using TBaseForm::TBaseForm;
  // Hides the base method rather than overriding it, as neither is virtual. Which of the two a
  // click runs is therefore settled by the published handler tables, not by virtual dispatch.
  void ButtonClick(TObject*) { journal.push_back("derived ButtonClick"); }
};

// The class name must equal the one after the colon in the description's first line, and the path
// is the key under which SetUp stores the text.
const TFormClass BaseFormClass{"TBaseForm", nullptr, "windows/Base.window", CreateFormOf<TBaseForm>,
                               {PublishHandler("FormCreate", &TBaseForm::FormCreate),
                                PublishHandler("ButtonClick", &TBaseForm::ButtonClick),
                                PublishHandler("OtherClick", &TBaseForm::OtherClick)}};
// Publishes ButtonClick alone; FormCreate and OtherClick are reached through the pointer to the
// base class record.
const TFormClass DerivedFormClass{"TDerivedForm", &BaseFormClass, "windows/Derived.window",
                                  CreateFormOf<TDerivedForm>,
                                  {PublishHandler("ButtonClick", &TDerivedForm::ButtonClick)}};

// The spellings clwhite, formcreate and BUTTONclick differ in case from the declared names and
// must still resolve. The repeated fsItalic must collapse into a set of two styles, and 0x0000FF
// must equal clRed, so red is the lowest byte.
const char* const kBase = R"(
window Base: TBaseForm {
  ClientWidth = 300
  ClientHeight = 200
  BorderStyle = bsDialog
  BorderIcons = [biSystemMenu]
  Color = clwhite
  Font.Height = -13
  OnCreate = formcreate
  Back: TProbe { Width = 300 }
  Button: TProbe {
    Left = 10
    Caption = "base"
    Font.Style = [fsItalic, fsBold, fsItalic]
    Font.Color = 0x0000FF
    OnClick = BUTTONclick
  }
}
)";

// A block without a class, such as Button, changes an inherited control, while a name with a
// class, such as Added, creates a new one. The order of Added's properties matters, because a test
// expects their notifications in the same order.
const char* const kDerived = R"(
window Derived: TDerivedForm {
  Button {
    Left = 50
    Caption = "derived"
  }
  Added: TProbe {
    Caption = "added"
    Font.Height = -20
    Width = 120
    OnClick = OtherClick
  }
}
)";

class WindowDescriptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterWidgetClasses(classes_);
    classes_.RegisterControlClass<TProbe>("TProbe", "TGraphicControl", {
        Reference<TProbe, TProbe>("Partner", [](TProbe& p, TProbe* partner) { p.Partner = partner; }, "TProbe"),
    });
    journal.clear();
    texts_["windows/Base.window"] = kBase;
    texts_["windows/Derived.window"] = kDerived;
  }

  // Creates a form of `formClass` from the texts given so far.
  TForm& Create(const TFormClass& formClass) {
    // The returned view points into the string held by texts_, so that entry must not be changed
    // or erased while the library may still read it. An absent name gives nullopt, which surfaces
    // as the "no such window description" error.
    auto library = std::make_shared<DescriptionLibrary>(
        [this](std::string_view name) -> std::optional<std::string_view> {
          const auto found = texts_.find(std::string(name));
          if (found == texts_.end()) return std::nullopt;
          return found->second;
        });
    // Throws a plain runtime_error for an unknown text; the SMissing case expects it to come out
    // as a DescriptionError that adds the property, the control and the line.
    InstallWindowDescriptions(application_, classes_, [this](std::string_view name) {
      const auto found = catalogue_.find(std::string(name));
      if (found == catalogue_.end()) throw std::runtime_error("the catalogue has no text " + std::string(name));
      return found->second;
    }, library);
    return *application_.CreateForm(formClass);
  }

  // The error that creating a form of `formClass` raises.
  DescriptionError CreationError(const TFormClass& formClass) {
    // Catches DescriptionError alone, so an exception of another type escapes and fails the test
    // by itself.
    try {
      Create(formClass);
    } catch (const DescriptionError& e) {
      return e;
    }
    ADD_FAILURE() << "no error";
    return DescriptionError("", 0, "");
  }

  static std::vector<std::string> NamesOf(const std::vector<TControl*>& controls) {
    std::vector<std::string> names;
    for (const TControl* c : controls) names.push_back(c->Name());
    return names;
  }

  std::map<std::string, std::string> texts_;
  std::map<std::string, std::string> catalogue_{{"SAdded", "ajouté"}};
  ClassRegistry classes_;
  HeadlessBackend backend_;
  // Declared last, so it is destroyed first, while the backend it was constructed with and the
  // maps that the installed lambdas reach through this still exist.
  TApplication application_{backend_};
};

TEST_F(WindowDescriptionTest, DerivedDescriptionChangesInheritedControlsAndAddsAboveThem) {
  auto& form = dynamic_cast<TDerivedForm&>(Create(DerivedFormClass));

  EXPECT_EQ(form.Name(), "Derived");
  EXPECT_EQ(form.ClientWidth(), 300);
  EXPECT_EQ(form.BorderStyle(), TFormBorderStyle::bsDialog);
  EXPECT_EQ(form.BorderIcons(), TBorderIcons{TBorderIcon::biSystemMenu});
  // Inherited controls keep their places and the new one goes to the end of the list.
  EXPECT_THAT(NamesOf(form.Controls()), ElementsAre("Back", "Button", "Added"));
  EXPECT_EQ(form.Probe("Button").Left(), 50);
  EXPECT_EQ(form.Probe("Button").Caption(), "derived");
  EXPECT_EQ(form.Probe("Back").Width(), 300);  // untouched by the derived description
  EXPECT_EQ(form.Color(), clWhite);
  const TFont& font = form.Probe("Button").Font();
  EXPECT_EQ(font.Style(), (TFontStyles{TFontStyle::fsBold, TFontStyle::fsItalic}));
  EXPECT_EQ(font.Color(), clRed);
}

TEST_F(WindowDescriptionTest, CreationEventRunsOnceAfterEveryDescription) {
  Create(DerivedFormClass);
  const auto creations = std::count_if(journal.begin(), journal.end(),
                                       [](const std::string& s) { return s.starts_with("FormCreate"); });
  EXPECT_EQ(creations, 1);
  // Being the last entry, the event came after all property notifications, and the caption it saw
  // is the derived one.
  EXPECT_EQ(journal.back(), "FormCreate, Button says derived");
}

// Expects -13 from the window's own font first, then caption, -20 and 120 as written in the
// derived text. None of the entries may carry the "(no parent)" suffix.
TEST_F(WindowDescriptionTest, PropertiesReachTheSettersInTheOrderWrittenWithTheParentAlreadySet) {
  Create(DerivedFormClass);
  std::vector<std::string> added;
  for (const std::string& entry : journal) {
    if (entry.starts_with("Added: ")) added.push_back(entry);
  }
  // The first entry is the window's font, taken when the control is placed.
  EXPECT_THAT(added, ElementsAre("Added: font -13", "Added: caption added", "Added: font -20", "Added: size 120"));
}

TEST_F(WindowDescriptionTest, HandlersBindByNameIgnoringCaseMostDerivedClassFirst) {
  auto& derived = dynamic_cast<TDerivedForm&>(Create(DerivedFormClass));
  // Drops the entries made during creation, so that the exact match below sees the two clicks
  // alone.
  journal.clear();
  // Button is described by the base window, yet its handler is the derived class's.
  derived.Probe("Button").OnClick(&derived.Probe("Button"));
  derived.Probe("Added").OnClick(&derived.Probe("Added"));
  EXPECT_THAT(journal, ElementsAre("derived ButtonClick", "base OtherClick"));
}

TEST_F(WindowDescriptionTest, BaseWindowAloneBindsTheBaseHandler) {
  auto& base = dynamic_cast<TBaseForm&>(Create(BaseFormClass));
  journal.clear();
  // The sender may be null because the handlers ignore it.
  base.Probe("Button").OnClick(nullptr);
  EXPECT_THAT(journal, ElementsAre("base ButtonClick"));
}

// The derived form is built from the base description too, yet must end up with the name in its
// own description.
TEST_F(WindowDescriptionTest, BaseAndDerivedWindowsLiveSideBySideEachWithItsOwnName) {
  const TForm& base = Create(BaseFormClass);
  const TForm& derived = Create(DerivedFormClass);
  EXPECT_EQ(base.Name(), "Base");
  EXPECT_EQ(derived.Name(), "Derived");
}

// Second does not exist yet when First's block is read, so references can be resolved only once
// the components are there. Back shows that an inherited control can be a target as well.
TEST_F(WindowDescriptionTest, ReferenceMayNameAComponentDescribedLater) {
  texts_["windows/Derived.window"] = R"(window Derived: TDerivedForm {
    First: TProbe { Partner = Second }
    Second: TProbe { Partner = Back }
  })";
  auto& form = dynamic_cast<TDerivedForm&>(Create(DerivedFormClass));
  EXPECT_EQ(form.Probe("First").Partner, &form.Probe("Second"));
  EXPECT_EQ(form.Probe("Second").Partner, &form.Probe("Back"));
}

TEST_F(WindowDescriptionTest, ATextNamedWithoutQuotesComesFromTheCatalogue) {
  texts_["windows/Derived.window"] = R"(window Derived: TDerivedForm {
    Button { Caption = SAdded }
  })";
  auto& form = dynamic_cast<TDerivedForm&>(Create(DerivedFormClass));
  EXPECT_EQ(form.Probe("Button").Caption(), "ajouté");
}

struct Unresolved {
  const char* derivedText;
  int line;
  const char* message;
};

class WindowDescriptionRefuses : public WindowDescriptionTest,
                                 public ::testing::WithParamInterface<Unresolved> {};

// The base text stays valid in these cases, so the error must name the derived description as its
// source.
TEST_P(WindowDescriptionRefuses, NamingTheDescriptionAndTheLine) {
  texts_["windows/Derived.window"] = GetParam().derivedText;
  const DescriptionError error = CreationError(DerivedFormClass);
  EXPECT_EQ(error.Source(), "windows/Derived.window");
  EXPECT_EQ(error.Line(), GetParam().line) << error.what();
  EXPECT_THAT(error.Message(), HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowDescriptionRefuses,
    ::testing::Values(
        Unresolved{"window Derived: TBaseForm {}", 1, "this describes TBaseForm, but it is the description of TDerivedForm"},
        Unresolved{"window Derived: TDerivedForm {\n Nope: TButton {}\n}", 2, "unknown control class 'TButton'"},
        Unresolved{"window Derived: TDerivedForm {\n X: TGraphicControl {}\n}", 2, "TGraphicControl is a base class"},
        Unresolved{"window Derived: TDerivedForm {\n\n Button { Lefft = 1 }\n}", 3, "TProbe has no property 'Lefft'"},
        Unresolved{"window Derived: TDerivedForm {\n Buton { Left = 1 }\n}", 2, "no inherited control called 'Buton'"},
        Unresolved{"window Derived: TDerivedForm {\n Button: TProbe {}\n}", 2, "already has a component called 'Button'"},
        Unresolved{"window Derived: TDerivedForm {\n Button { Left = \"10\" }\n}", 2, "'Left' of 'Button': expected an integer, found a text"},
        Unresolved{"window Derived: TDerivedForm {\n Button { Width = 3000000000 }\n}", 2, "too large for an integer"},
        Unresolved{"window Derived: TDerivedForm {\n BorderStyle = bsDialogue\n}", 2, "unknown value 'bsDialogue'; expected one of bsNone"},
        Unresolved{"window Derived: TDerivedForm {\n BorderIcons = biSystemMenu\n}", 2, "expected a set of"},
        Unresolved{"window Derived: TDerivedForm {\n Color = clMauve\n}", 2, "unknown colour 'clMauve'"},
        Unresolved{"window Derived: TDerivedForm {\n\n Button { Caption = SMissing }\n}", 3,
                   "'Caption' of 'Button': the catalogue has no text SMissing"},
        Unresolved{"window Derived: TDerivedForm {\n Button { Caption = 12 }\n}", 2,
                   "expected a text in double quotes or the name of a text, found the number 12"},
        Unresolved{"window Derived: TDerivedForm {\n Button {\n  OnClick = ButtonClik\n }\n}", 3,
                   "no handler called 'ButtonClik' in TDerivedForm or its base classes"},
        Unresolved{"window Derived: TDerivedForm {\n Button {\n  Partner = Nobody\n }\n}", 3,
                   "'Partner' names 'Nobody', but the window has no component of that name"},
        Unresolved{"window Derived: TDerivedForm {\n Button { Inner: TProbe {} }\n}", 2, "only the window holds controls"},
        Unresolved{"window Derived: TDerivedForm {\n Icon = \"icon/None.ico\"\n}", 2, "no icon 'icon/None.ico' among"},
        Unresolved{"window Derived: TDerivedForm {\n Left = \n}", 3, "expected a value for property 'Left'"}));

TEST_F(WindowDescriptionTest, MissingDescriptionIsNamed) {
  // The base text remains, so the lookup fails for the derived name alone.
  texts_.erase("windows/Derived.window");
  const DescriptionError error = CreationError(DerivedFormClass);
  EXPECT_EQ(error.Source(), "windows/Derived.window");
  EXPECT_THAT(error.what(), HasSubstr("no such window description"));
}

}  // namespace
}  // namespace ui::descriptions
