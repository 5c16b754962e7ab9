/*
 * Maps a key press to a move, an act or nothing, keeping no state between calls.
 */
#include "ui/input/ChoiceKeys.h"

namespace ui {

ChoiceKeyAction ChoiceKeyActionOf(Key key, bool shift, bool repeat) {
  switch (key) {
    case Key::Tab:
      return shift ? ChoiceKeyAction::Back : ChoiceKeyAction::Forward;
    case Key::Down:
      return ChoiceKeyAction::Forward;
    case Key::Up:
      return ChoiceKeyAction::Back;
    case Key::Return:
    case Key::Space:
      return repeat ? ChoiceKeyAction::None : ChoiceKeyAction::Act;
    case Key::Left:
    case Key::Right:
    case Key::Escape:
      return ChoiceKeyAction::None;
  }
  // Every key named above has returned; a value outside those cases does nothing.
  return ChoiceKeyAction::None;
}

}  // namespace ui
