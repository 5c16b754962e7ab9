// The application object: title, form creation along a class chain, handler
// lookup by name, and the life of the loop.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/FormClass.h"
#include "ui/GraphicControl.h"
#include "ui/headless/HeadlessBackend.h"

namespace ui {
namespace {

// Exercises TApplication on a headless back-end, from the title derived from the program path to
// the freeing of the forms when the loop ends. Forms are created from TFormClass records, each
// linked to its base record and carrying a table of handlers that can be found by name. CreateForm
// calls the installed description reader for the records of that chain and then fires OnCreate, so
// a reader must be set before the form is created. The handlers and readers note their calls in
// the shared trail, whose order the tests compare.
TEST(ApplicationTitle, ComesFromTheProgramFileName) {
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"/media/cdrom/INSTALL.EXE", "Install"},
      {"INSTALL.EXE", "Install"},
      {"/opt/launcher/install", "install"},  // the first character keeps its case
      {"/opt/a.b/SETUP", "Setup"},           // dots in folders do not count
      {"/opt/Lanceur.Orvane.bin", "Lanceur"},
      {"/opt/.hidden", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ApplicationTitleFromPath(c.path), c.title) << c.path;

  HeadlessBackend backend;
  TApplication app(backend);
  app.Initialize("/cd/INSTALL.EXE");
  EXPECT_EQ(app.Title(), "Install");
}

// A two-level chain, as the edition windows use it.
std::vector<std::string> trail;

// The derived form declares Shared again but not BaseOnly, so one lookup can show the nearer
// handler winning and the other the fall back to the base.
class TBaseForm : public TForm {
 public:
  using TForm::TForm;
  void Shared(TObject*) { trail.push_back("base Shared"); }
  void BaseOnly(TObject*) { trail.push_back("base BaseOnly"); }
};

class TDerivedForm : public TBaseForm {
 public:
  using TBaseForm::TBaseForm;
  // Hides the base method without overriding it, as neither is virtual. Which of the two runs
  // depends on the handler table in which the name is found first.
  void Shared(TObject*) { trail.push_back("derived Shared"); }
};

// The null base ends the chain. Records are linked and compared by address, so a form class must
// remain one lasting object and not be copied.
const TFormClass kBaseClass{"TBaseForm", nullptr, "BASE", &CreateFormOf<TBaseForm>,
                            {PublishHandler("Shared", &TBaseForm::Shared),
                             PublishHandler("BaseOnly", &TBaseForm::BaseOnly)}};
// BaseOnly is missing from this table on purpose of the lookup: only the link to kBaseClass leads
// to it.
const TFormClass kDerivedClass{"TDerivedForm", &kBaseClass, "DERIVED", &CreateFormOf<TDerivedForm>,
                               {PublishHandler("Shared", &TDerivedForm::Shared)}};

class ApplicationTest : public ::testing::Test {
 protected:
  // The trail lives at namespace level and outlasts a test, so entries of an earlier test would
  // otherwise spoil the comparison.
  void SetUp() override { trail.clear(); }
  HeadlessBackend backend;
  TApplication app{backend};
};

TEST_F(ApplicationTest, HandlersResolveFromTheOwnClassFirstIgnoringCase) {
  app.SetWindowDescriptionReader([](TForm& form, const TFormClass&) {
    FindHandler(form, "sHARED")(&form);
    FindHandler(form, "baseonly")(&form);
    EXPECT_FALSE(FindHandler(form, "Missing"));
  });
  app.CreateForm(kDerivedClass);
  // The reader runs twice on the same form, once for each record, hence the repeated pair.
  // "derived Shared" comes first even in the base pass, because the lookup starts at the form's
  // actual class and not at the record being read.
  EXPECT_EQ(trail, (std::vector<std::string>{"derived Shared", "base BaseOnly", "derived Shared",
                                             "base BaseOnly"}));
}

TEST_F(ApplicationTest, DescriptionsApplyBaseFirstThenOnCreateOnce) {
  app.SetWindowDescriptionReader([](TForm& form, const TFormClass& formClass) {
    trail.push_back("description " + formClass.descriptionResource);
    // Both passes assign this handler, the second replacing the first. It fires once, after the
    // last description.
    form.OnCreate = [](TObject*) { trail.push_back("OnCreate"); };
  });
  TForm* form = app.CreateForm(kDerivedClass);
  EXPECT_EQ(trail, (std::vector<std::string>{"description BASE", "description DERIVED", "OnCreate"}));
  EXPECT_EQ(form->FormClass(), &kDerivedClass);
}

TEST_F(ApplicationTest, FirstFormIsTheMainOneAndLaterOnesAreNeverShown) {
  TForm* main = app.CreateForm(kBaseClass);
  TForm* holder = app.CreateForm(kBaseClass);
  EXPECT_EQ(app.MainForm(), main);
  // The window already exists after CreateForm, without a call to Show. The check is an ASSERT
  // because the lines below dereference that window.
  ASSERT_TRUE(holder->HandleAllocated());
  EXPECT_EQ(HeadlessBackend::WindowOf(*main)->Settings().kind, WindowKind::Main);
  EXPECT_EQ(HeadlessBackend::WindowOf(*holder)->Settings().kind, WindowKind::Hidden);
  holder->Show();
  EXPECT_FALSE(HeadlessBackend::WindowOf(*holder)->Shown());
}

TEST_F(ApplicationTest, ErrorInOnCreateIsReportedAndCreationGoesOn) {
  app.SetTitle("Install");
  app.SetWindowDescriptionReader([](TForm& form, const TFormClass&) {
    form.OnCreate = [](TObject*) { throw std::runtime_error("Echec"); };
  });
  TForm* form = app.CreateForm(kBaseClass);
  ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
  // The report adds the full stop, since the message ends in a letter.
  EXPECT_EQ(backend.ErrorBoxes()[0].message, "Echec.");
  EXPECT_EQ(app.MainForm(), form);
  EXPECT_TRUE(form->HandleAllocated());
}

TEST_F(ApplicationTest, RunShowsTheMainFormCentredAndFreesEveryFormWhenItCloses) {
  // Reports its own destruction through a reference, so the flag has to outlive the control, which
  // here dies inside Run.
  struct Watched : TGraphicControl {
    Watched(TComponent* owner, bool& gone) : TGraphicControl(owner), gone_(gone) {}
    ~Watched() override { gone_ = true; }
    bool& gone_;
  };
  TForm* main = app.CreateForm(kBaseClass);
  main->SetClientSize(100, 50);
  main->SetPosition(TPosition::poScreenCenter);
  bool controlGone = false;
  auto* control = new Watched(main, controlGone);
  control->SetParent(main);
  control->SetBounds(0, 0, 100, 50);
  TForm* holder = app.CreateForm(kBaseClass);

  // Clicking the control while the loop runs shows how the window was shown.
  bool shown = false;
  // Starts with a value other than the expected one, so the test cannot pass if the click never
  // arrives.
  ShowPlacement placement = ShowPlacement::Default;
  control->OnClick = [&](TObject*) {
    shown = HeadlessBackend::WindowOf(*main)->Shown();
    placement = HeadlessBackend::WindowOf(*main)->Placement();
  };
  // The whole scenario is queued before Run starts. The loop takes it in order, so the click is
  // handled while the main window is still open.
  backend.MovePointer(*main, 10, 10);
  backend.Press();
  backend.Release();
  backend.RequestClose(*holder);  // a secondary window does not end the loop
  backend.RequestClose(*main);
  app.Run();

  EXPECT_TRUE(shown);
  EXPECT_EQ(placement, ShowPlacement::ScreenCenter);
  EXPECT_TRUE(controlGone);
  // Run has freed both forms, so main and holder must not be dereferenced from here on; only the
  // application and the back-end are asked.
  EXPECT_EQ(app.MainForm(), nullptr);
  EXPECT_TRUE(backend.Windows().empty());
}

}  // namespace
}  // namespace ui
