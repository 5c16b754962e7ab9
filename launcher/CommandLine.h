// The launcher's command line: it takes no arguments of its own, only the two
// options every desktop program answers, --help and --version.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

#include "texts/LaunchTexts.h"

namespace launcher {

struct ProgramIdentity {
  std::string_view name;     // the program file's name, as the user typed it
  std::string_view version;  // the launcher's version
  std::string_view edition;  // the edition this build carries
};

// Answers --help and --version on `out` (status 0) and an unknown option with
// the usage on `err` (status 2), in the language of `texts`. Returns nothing
// when the launcher should run: no option was given. Words that are not
// options are left alone, as a file manager may pass some; "--" ends the options.
std::optional<int> AnswerCommandLine(std::span<char* const> arguments, const ProgramIdentity& identity,
                                     const texts::LaunchTexts& texts, std::FILE* out, std::FILE* err);

}  // namespace launcher
