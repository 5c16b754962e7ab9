// The command-line quoting rules of the Microsoft C runtime: 2n backslashes
// before a quote are n backslashes and the quote opens or closes a quoted
// part; 2n+1 backslashes before a quote are n backslashes and a literal quote.
#include "os/win32/CommandLine.h"

#include <cstddef>

namespace os::win32 {

namespace {

bool NeedsQuotes(const std::string& argument) {
  return argument.empty() || argument.find_first_of(" \t\n\v\"") != std::string::npos;
}

void AppendQuoted(std::string& line, const std::string& argument) {
  line += '"';
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled, and the quote escaped.
    const std::size_t copies = c == '"' ? 2 * backslashes + 1 : backslashes;
    line.append(copies, '\\');
    line += c;
    backslashes = 0;
  }
  // Backslashes before the closing quote are doubled so they do not escape it.
  line.append(2 * backslashes, '\\');
  line += '"';
}

}  // namespace

std::string JoinCommandLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) {
    if (!line.empty()) line += ' ';
    if (NeedsQuotes(argument)) {
      AppendQuoted(line, argument);
    } else {
      line += argument;
    }
  }
  return line;
}

}  // namespace os::win32
