// What a key does to the choice of the form whose window has the keyboard.
#pragma once

#include "ui/display/Backend.h"

namespace ui {

enum class ChoiceKeyAction {
  None,
  Forward,  // Tab, Down
  Back,     // Shift+Tab, Up
  Act,      // Return, Space: as a click on the choice
};

// A held key repeats the moves, never the act: holding Return starts one
// program, not one for each repeat.
ChoiceKeyAction ChoiceKeyActionOf(Key key, bool shift, bool repeat);

}  // namespace ui
