// Reads the text of one window description into its syntax tree.
//
//   # comment
//   window MainForm: TMainForm {
//     ClientWidth = 656              # a property of the window
//     Browse: THotSpot {             # a new control: name, colon, class
//       Caption = "  Parcourir le CD"
//       Font.Style = [fsBold]        # dotted sub-property, set value
//     }
//     Register { Left = 461 }        # an inherited control: name only
//   }
#pragma once

#include <string>
#include <string_view>

#include "ui/descriptions/Description.h"

namespace ui::descriptions {

// Throws DescriptionError, naming `source` and the line, on any text that is
// not exactly one well-formed window description. Never crashes or hangs:
// nesting is limited, and every token is read at most once.
WindowDescription ParseWindowDescription(std::string_view text, std::string source);

}  // namespace ui::descriptions
