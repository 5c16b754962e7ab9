// The one error that reading or applying a window description raises: it names
// the description and the line, so the person editing it knows where to look.
#pragma once

#include <stdexcept>
#include <string>

namespace ui::descriptions {

class DescriptionError : public std::runtime_error {
 public:
  // what() reads "windows/MainForm.window:12: TImage has no property 'Lefft'";
  // line 0 stands for the description as a whole and is left out.
  DescriptionError(std::string source, int line, std::string message);

  const std::string& Source() const { return source_; }
  int Line() const { return line_; }
  const std::string& Message() const { return message_; }

 private:
  std::string source_;
  int line_;
  std::string message_;
};

}  // namespace ui::descriptions
