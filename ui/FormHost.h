// FormHost: what a form and its controls need from the application that made
// them: the back-end that makes the form's window, the engine text is measured
// and drawn with, and a notice when a control or form is going, so that
// nothing goes on pointing at it. A form finds its host through its owner when
// it is made; a control, through its parent form or its owner.
#pragma once

namespace ui {

class Backend;
class TControl;
class TForm;

namespace graphics {
class TextEngine;
}

class FormHost {
 public:
  virtual Backend& GetBackend() const = 0;
  // Null: the platform's engine.
  virtual graphics::TextEngine* TextEngine() const = 0;
  // `control` is being destroyed or has left the forms of this host.
  virtual void ControlGoing(TControl* control) = 0;
  // `form` is being destroyed.
  virtual void FormGoing(TForm* form) = 0;

 protected:
  ~FormHost() = default;
};

}  // namespace ui
