/*
 * Answers the launcher's options before a window is needed. Arguments are scanned left to right
 * and the first option that settles the matter gives the exit status; an empty result lets the
 * launcher run.
 */
#include "launcher/CommandLine.h"

#include <string>

namespace launcher {
namespace {

void PrintLine(std::FILE* stream, const std::string& line) { std::fprintf(stream, "%s\n", line.c_str()); }

void PrintUsage(std::FILE* stream, const ProgramIdentity& identity, const texts::LaunchTexts& texts) {
  PrintLine(stream, texts::Format(texts.LoadResString(texts::SHelpUsage), {identity.name}));
  PrintLine(stream, texts.LoadResString(texts::SHelpPurpose));
  PrintLine(stream, "");
  PrintLine(stream, texts.LoadResString(texts::SHelpOptionHelp));
  PrintLine(stream, texts.LoadResString(texts::SHelpOptionVersion));
}

}  // namespace

std::optional<int> AnswerCommandLine(std::span<char* const> arguments, const ProgramIdentity& identity,
                                     const texts::LaunchTexts& texts, std::FILE* out, std::FILE* err) {
  // Index 0 holds the program's own name, so the scan starts at 1.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Later words go unread: "-- --help" still runs the launcher.
    if (argument == "--") break;
    if (argument == "--help") {
      PrintUsage(out, identity, texts);
      return 0;
    }
    if (argument == "--version") {
      PrintLine(out, std::string(identity.name) + " " + std::string(identity.version) + " " +
                         texts::Format(texts.LoadResString(texts::SVersionEdition), {identity.edition}));
      return 0;
    }
    // A lone "-" counts as a plain word, hence the size test; "-x" is refused.
    if (argument.size() > 1 && argument.front() == '-') {
      PrintLine(err, std::string(identity.name) + ": " +
                         texts::Format(texts.LoadResString(texts::SUnknownOption), {argument}));
      PrintUsage(err, identity, texts);
      return 2;
    }
  }
  // Reached with no arguments, with plain words only, or after "--".
  return std::nullopt;
}

}  // namespace launcher
