/*
 * Parses a text catalogue line by line and keeps nothing between calls. ForEachEntry checks each
 * line and hands its name and decoded text to a callback, through which FindText picks one entry
 * and TextNames lists them. A malformed line ends the reading with an exception that starts with
 * the source and line number.
 */
#include "texts/TextCatalog.h"

#include <cctype>

namespace texts {
namespace {

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// Lines are split at "\n" alone, so the "\r" of a Windows line ending is dropped here.
std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

[[noreturn]] void Fail(std::string_view source, int line, std::string_view what) {
  throw TextCatalogError(std::string(source) + ":" + std::to_string(line) + ": " + std::string(what));
}

// `"text"` with \" and \\ escapes, and nothing after the closing quote.
std::string ParseQuoted(std::string_view s, std::string_view source, int line) {
  if (s.empty() || s.front() != '"') Fail(source, line, "expected a text in double quotes");
  std::string text;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i] == '"') {
      if (!TrimLeft(s.substr(i + 1)).empty()) Fail(source, line, "unexpected characters after the text");
      return text;
    }
    if (s[i] == '\\') {
      // Steps onto the escaped character, which is then added below as it stands. The end is
      // tested first, so a final backslash never reads past the text.
      if (++i == s.size() || (s[i] != '"' && s[i] != '\\'))
        Fail(source, line, "only \\\" and \\\\ may follow a backslash");
    }
    text += s[i];
  }
  Fail(source, line, "the text has no closing double quote");
}

// Calls `entry(name, text)` for each entry of `catalogue` in order.
template <class Entry>
void ForEachEntry(std::string_view catalogue, std::string_view source, Entry entry) {
  int line = 0;
  while (!catalogue.empty()) {
    ++line;
    const auto end = catalogue.find('\n');
    std::string_view text = TrimRight(TrimLeft(catalogue.substr(0, end)));
    // A last line without "\n" takes all that is left; npos + 1 would wrap to 0 and the loop would
    // never end.
    catalogue.remove_prefix(end == std::string_view::npos ? catalogue.size() : end + 1);
    // Skipped lines have already been counted, so errors give the line's true number.
    if (text.empty() || text.front() == '#') continue;

    // The first "=" divides the line; later ones belong to the text.
    const auto eq = text.find('=');
    if (eq == std::string_view::npos) Fail(source, line, "expected Name = \"text\"");
    const std::string_view key = TrimRight(text.substr(0, eq));
    if (key.empty()) Fail(source, line, "the text has no name");
    for (char c : key)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') Fail(source, line, "a name has letters, digits and _ only");
    entry(key, ParseQuoted(TrimLeft(text.substr(eq + 1)), source, line));
  }
}

}  // namespace

std::optional<std::string> FindText(std::string_view catalogue, std::string_view source,
                                    std::string_view name) {
  std::optional<std::string> found;
  ForEachEntry(catalogue, source, [&](std::string_view key, std::string text) {
    // The first of two equal names wins. Reading goes on after a match, so a malformed line
    // further down still throws.
    if (key == name && !found) found = std::move(text);
  });
  return found;
}

std::vector<std::string> TextNames(std::string_view catalogue, std::string_view source) {
  std::vector<std::string> names;
  ForEachEntry(catalogue, source, [&](std::string_view key, const std::string&) { names.emplace_back(key); });
  return names;
}

}  // namespace texts
