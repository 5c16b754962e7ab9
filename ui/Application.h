// TApplication: creates and owns the forms, runs the event loop over a
// back-end (pointer tracking, clicks, hints, painting) and reports errors that
// escape event handlers in the standard error box.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/Component.h"
#include "ui/FormFactory.h"
#include "ui/FormHost.h"
#include "ui/display/Backend.h"
#include "ui/input/HintController.h"

namespace ui {

class TControl;
class TForm;
struct TFormClass;
class MouseDispatcher;

// The forms it makes find it as their host; its HintTiming is the hints' rest
// and showing times.
class TApplication : public TComponent, public FormHost, public FormFactory, public HintTiming {
 public:
  // Sets the global Application; `backend` must outlive the application.
  explicit TApplication(Backend& backend);
  // Frees the forms that are left and clears the global Application.
  ~TApplication() override;

  FormHost* AsFormHost() override { return this; }
  Backend& GetBackend() const override { return backend_; }

  // What the controls' canvases measure and draw text with: the platform's
  // engine unless one was set (null: the platform's again).
  graphics::TextEngine* TextEngine() const override { return textEngine_; }
  void SetTextEngine(graphics::TextEngine* engine) { textEngine_ = engine; }

  // Derives Title from the program file's path.
  void Initialize(std::string_view programPath);
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  // Installed by the window-description reader; without one, forms keep
  // what their constructors gave them.
  void SetWindowDescriptionReader(WindowDescriptionReader reader) override {
    descriptionReader_ = std::move(reader);
  }

  // Makes a form of `formClass` owned by the application, applies the window
  // descriptions of its class chain base first, then raises OnCreate once (an
  // error escaping it is reported and creation goes on). The first form made
  // becomes the main form (WindowKind::Main); later ones are Hidden. Each gets
  // its native window here.
  TForm* CreateForm(const TFormClass& formClass);
  TForm* MainForm() const { return mainForm_; }

  // Shows the main form (centred when its Position asks so) and handles
  // events until the main form is closed or Terminate is called; then frees
  // every form.
  void Run();
  // Handles every pending event, then the idle work; never waits.
  void ProcessMessages();
  void Terminate() { terminated_ = true; }

  // The standard error report: a modal box owned by the main form, captioned
  // with Title, holding the message (with a full stop added when its last
  // character's code is above "."'s). Every form ignores input while it is open.
  void ShowException(const std::exception& error);
  // The message ShowException shows for an error; what() unless the program
  // words errors itself (in its user's language, say).
  void SetExceptionText(std::function<std::string(const std::exception&)> text) {
    exceptionText_ = std::move(text);
  }
  bool ErrorBoxOpen() const { return modalDepth_ > 0; }

  // The control the pointer was last found over, and the one holding the capture.
  TControl* MouseControl() const;
  TControl* CaptureControl() const;

 private:
  void Dispatch(const BackendEvent& event);
  // Moves the choice of `form` or acts on it, as the key says.
  void KeyDown(TForm* form, const BackendEvent& event);
  // The choice moved to `control` (by a key or an assistive tool): the hint follows it.
  void Choose(TForm* form, TControl* control, TimePoint time);
  void ActOn(TForm* form, TControl* control);
  void Idle();
  std::optional<TimePoint> NextDeadline() const;
  // Runs `work`, reporting a std::exception that escapes it.
  template <class Work>
  void Guarded(Work&& work);
  void ControlGoing(TControl* control) override;
  void FormGoing(TForm* form) override;

  Backend& backend_;
  graphics::TextEngine* textEngine_ = nullptr;
  std::string title_;
  std::function<std::string(const std::exception&)> exceptionText_;
  WindowDescriptionReader descriptionReader_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  int modalDepth_ = 0;
  std::unique_ptr<MouseDispatcher> mouse_;
  std::unique_ptr<HintController> hints_;
  TPoint lastPointer_{-1, -1};  // on the screen, as the last move told it
};

// The running application; null outside its lifetime.
extern TApplication* Application;

// The title for a program file: its name without folder and without
// everything from the first ".", every character after the first in lower case.
std::string ApplicationTitleFromPath(std::string_view programPath);

}  // namespace ui
