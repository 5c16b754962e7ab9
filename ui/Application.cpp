// TApplication: form creation, the event loop and the standard error report.
#include "ui/Application.h"

#include <stdexcept>

#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/FormClass.h"
#include "ui/base/TextCompare.h"
#include "ui/input/ChoiceKeys.h"
#include "ui/input/HintController.h"
#include "ui/input/MouseDispatcher.h"

namespace ui {

// Events travel one path: Run or ProcessMessages polls the back-end, Dispatch finds the form and
// passes input to the mouse dispatcher, the hint controller or the form's own choice, and Idle
// tracks, ticks hints and paints once the queue is empty. Event handling, OnCreate and idle work
// run inside Guarded, so a std::exception ends in ShowException instead of unwinding the loop. The
// two halves share modalDepth_: while it is above zero Dispatch drops events and Idle skips
// tracking and hints, but painting goes on.
TApplication* Application = nullptr;

std::string ApplicationTitleFromPath(std::string_view programPath) {
  // Without a "/" the search gives npos, and npos + 1 wraps to 0, so the whole path is taken as
  // the name.
  std::string_view name = programPath.substr(programPath.find_last_of('/') + 1);
  name = name.substr(0, name.find('.'));
  std::string title(name);
  // Starts at 1 to keep the first character as it is: "/opt/INSTALL.run" becomes "INSTALL", then
  // "Install".
  for (std::size_t i = 1; i < title.size(); ++i) title[i] = AsciiLower(title[i]);
  return title;
}

TApplication::TApplication(Backend& backend)
    : TComponent(nullptr),
      backend_(backend),
      mouse_(std::make_unique<MouseDispatcher>(backend)),
      hints_(std::make_unique<HintController>(backend, *this)) {
  // Throwing here skips the destructor, so the global still points to the first application.
  if (Application) throw std::logic_error("TApplication: an application already exists");
  Application = this;
}

// The forms are freed in the body because mouse_ and hints_ are still alive here; by the time the
// base class destructor runs, both members are gone.
TApplication::~TApplication() {
  // The forms still reach the application while they go.
  DestroyComponents();
  Application = nullptr;
}

void TApplication::Initialize(std::string_view programPath) { title_ = ApplicationTitleFromPath(programPath); }

// Catches std::exception and its descendants; anything else thrown passes through to the caller.
template <class Work>
void TApplication::Guarded(Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    ShowException(error);
  }
}

TForm* TApplication::CreateForm(const TFormClass& formClass) {
  if (!formClass.create) throw std::logic_error("CreateForm: " + formClass.className + " has no factory");
  TForm* form = formClass.create(this);
  // Keeps the address, not a copy, so formClass must outlive the form.
  form->formClass_ = &formClass;
  // mainForm_ is assigned further down, so the first form still finds it null here and becomes
  // Main.
  form->SetKind(mainForm_ ? WindowKind::Hidden : WindowKind::Main);
  if (descriptionReader_)
    for (const TFormClass* c : ClassChain(formClass)) descriptionReader_(*form, *c);
  Guarded([form] {
    if (form->OnCreate) form->OnCreate(form);
  });
  if (!mainForm_) mainForm_ = form;
  form->HandleNeeded();
  return form;
}

void TApplication::Run() {
  if (mainForm_) {
    Guarded([this] { mainForm_->Show(); });
    while (!terminated_) {
      while (!terminated_) {
        std::optional<BackendEvent> event = backend_.PollEvent();
        if (!event) break;
        Dispatch(*event);
      }
      // Checked again before waiting, since a handler or the idle work may have called Terminate
      // and no further event need come.
      if (terminated_) break;
      Idle();
      if (terminated_) break;
      // The wait is bounded by the hints' deadline; coming back without an event just starts
      // another round, whose Idle ticks the hints.
      if (std::optional<BackendEvent> event = backend_.WaitEvent(NextDeadline())) Dispatch(*event);
    }
  }
  DestroyComponents();
}

void TApplication::ProcessMessages() {
  while (std::optional<BackendEvent> event = backend_.PollEvent()) Dispatch(*event);
  Idle();
}

void TApplication::Dispatch(const BackendEvent& event) {
  auto* form = dynamic_cast<TForm*>(event.client);
  if (!form) return;
  // While the error box is open every form is disabled: its input is dropped.
  if (modalDepth_ > 0) return;
  Guarded([&] {
    switch (event.kind) {
      case BackendEvent::Kind::PointerMove:
        // A move of the pointer takes the keyboard's mark away; a window
        // telling again where a still pointer is does not.
        if (event.screenPos != lastPointer_) form->ShowFocusMark(false);
        lastPointer_ = event.screenPos;
        mouse_->PointerMoved(form, event.pos);
        // Comes after the dispatcher's PointerMoved, so that the control asked for belongs to this
        // move.
        hints_->PointerMoved(mouse_->ControlUnderPointer(), event.screenPos, event.time);
        break;
      case BackendEvent::Kind::PointerLeave:
        mouse_->PointerLeft(form);
        hints_->Cancel();
        break;
      case BackendEvent::Kind::ButtonDown:
        hints_->Cancel();
        mouse_->ButtonDown(form, event.pos, event.button, event.time);
        break;
      case BackendEvent::Kind::ButtonUp:
        mouse_->ButtonUp(form, event.pos, event.button);
        break;
      case BackendEvent::Kind::KeyDown:
        KeyDown(form, event);
        break;
      case BackendEvent::Kind::Choose:
        if (TControl* control = form->ChoiceAt(event.choice)) Choose(form, control, event.time);
        break;
      case BackendEvent::Kind::ActOnChoice:
        if (TControl* control = form->ChoiceAt(event.choice)) ActOn(form, control);
        break;
      case BackendEvent::Kind::ScaleChange:
        hints_->Cancel();
        if (form->Handle()) form->SetScale(form->Handle()->Scale());
        break;
      case BackendEvent::Kind::CloseRequest:
        if (form == mainForm_)
          Terminate();
        else
          form->Hide();
        break;
    }
  });
}

void TApplication::KeyDown(TForm* form, const BackendEvent& event) {
  // Escape puts the hint away, and does nothing else.
  if (event.key == Key::Escape) {
    hints_->Cancel();
    return;
  }
  const ChoiceKeyAction action = ChoiceKeyActionOf(event.key, event.shift, event.repeat);
  if (action == ChoiceKeyAction::Act) {
    if (form->Choice()) ActOn(form, form->Choice());
    return;
  }
  if (action == ChoiceKeyAction::None) return;
  TControl* before = form->Choice();
  form->MoveChoice(action == ChoiceKeyAction::Forward);
  // A key that leaves the choice where it was shows neither mark nor hint.
  if (form->Choice() == before) return;
  form->ShowFocusMark(true);
  hints_->Chosen(form->Choice(), event.time);
}

void TApplication::Choose(TForm* form, TControl* control, TimePoint time) {
  if (control == form->Choice()) return;
  form->SetChoice(control);
  hints_->Chosen(control, time);
}

void TApplication::ActOn(TForm* form, TControl* control) {
  // As a press would, acting takes the hint away.
  hints_->Cancel();
  form->ActOnChoice(control);
}

void TApplication::Idle() {
  if (modalDepth_ == 0) {
    Guarded([this] { mouse_->Track(); });
    // Guarded apart from Track, so an error there does not cost the hints their tick.
    Guarded([this] { hints_->Tick(backend_.Now()); });
  }
  // Index, not iterate: a paint handler could in principle add a form.
  for (std::size_t i = 0; i < Components().size(); ++i) {
    auto* form = dynamic_cast<TForm*>(Components()[i]);
    if (form && form->Showing()) Guarded([form] { form->PaintInvalidArea(); });
  }
}

std::optional<TimePoint> TApplication::NextDeadline() const { return hints_->Deadline(); }

// "Disk failed" gains a stop, as "d" (100) is above "." (46); "code (5)" does not, as ")" is 41.
// The unsigned cast keeps bytes from 128 up, as in UTF-8 letters, from comparing as negative.
void TApplication::ShowException(const std::exception& error) {
  std::string message = exceptionText_ ? exceptionText_(error) : error.what();
  // A full stop after a letter, a digit or anything else above "."; none after
  // ".", ",", "-", ")", "!", a space or an empty message.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  hints_->Cancel();
  // A count rather than a flag: if a second error is reported while a box is open, closing the
  // inner one leaves 1 and input stays blocked.
  ++modalDepth_;
  // Lowers the count on every way out, including an exception from ShowErrorBox.
  struct Reenable {
    int& depth;
    ~Reenable() { --depth; }
  } reenable{modalDepth_};
  NativeWindow* owner = mainForm_ ? mainForm_->Handle() : nullptr;
  backend_.ShowErrorBox(owner, title_, message);
}

TControl* TApplication::MouseControl() const { return mouse_->MouseControl(); }
TControl* TApplication::CaptureControl() const { return mouse_->CaptureControl(); }

// Both helpers must drop the control before it is gone, or a later event or tick could reach a
// dead pointer.
void TApplication::ControlGoing(TControl* control) {
  mouse_->Forget(control);
  hints_->Forget(control);
}

void TApplication::FormGoing(TForm* form) {
  mouse_->Forget(form);
  // From here on error boxes have no owner window, and the next form created becomes the main one.
  if (form == mainForm_) mainForm_ = nullptr;
}

}  // namespace ui
