// Laying out a test's copy of the demo disc and reading back what the demo
// installers and the stand-in opener recorded.
#include "tests/launcher-e2e/DiscCopy.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace launcher_e2e {
namespace {

namespace fs = std::filesystem;

// Ends each call in the opener's record; no argument the launcher passes looks like it.
constexpr const char* kEndOfCall = "--fin--";

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The whole lines of `text`; a last line without its newline is still being written.
std::vector<std::string> CompleteLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

}  // namespace

DiscCopy::DiscCopy(const std::string& demoDisc, const std::string& program, Associations associations) {
  char pattern[] = "/tmp/launcher-disc-XXXXXX";
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
  // The installers see their folder as the system spells it, without symbolic links.
  scratch_ = fs::canonical(pattern).string();
  disc_ = scratch_ + "/Disque d'Orvane \"1\"";
  elsewhere_ = scratch_ + "/ailleurs";
  openerFolder_ = scratch_ + "/bin";
  installerLog_ = scratch_ + "/installers.log";
  openerLog_ = scratch_ + "/opener.log";
  try {
    fs::copy(demoDisc, disc_, fs::copy_options::recursive);
    fs::copy_file(program, Launcher(), fs::copy_options::overwrite_existing);
    fs::create_directories(elsewhere_);
    WriteOpener();
    WriteAssociations(associations);
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
    throw;
  }
}

DiscCopy::~DiscCopy() {
  std::error_code ignored;
  fs::remove_all(scratch_, ignored);
}

void DiscCopy::WriteOpener() const {
  const fs::path opener = fs::path(openerFolder_) / "xdg-open";
  WriteFile(opener,
            "#!/bin/sh\n"
            "# Stands in for the desktop's opener: records its arguments, one per line.\n"
            "printf '%s\\n' \"$@\" '" + std::string(kEndOfCall) + "' >>\"$LAUNCHER_E2E_OPENER_LOG\"\n");
  fs::permissions(opener, fs::perms::owner_all, fs::perm_options::replace);
}

void DiscCopy::WriteAssociations(Associations associations) const {
  // The text editor declares its type itself; the browser is made the default
  // for HTML by the user's list, so both ways of associating are in play.
  const fs::path applications = fs::path(scratch_) / "data/applications";
  WriteFile(applications / "orvane-editeur.desktop",
            "[Desktop Entry]\nType=Application\nName=Éditeur\nExec=true %f\nMimeType=text/plain;\n");
  if (associations == Associations::HtmlAndText) {
    WriteFile(applications / "orvane-navigateur.desktop",
              "[Desktop Entry]\nType=Application\nName=Navigateur\nExec=true %u\n");
    WriteFile(fs::path(scratch_) / "config/mimeapps.list",
              "[Default Applications]\ntext/html=orvane-navigateur.desktop\n");
  }
  fs::create_directories(fs::path(scratch_) / "config");
  fs::create_directories(fs::path(scratch_) / "config-dirs");
  fs::create_directories(fs::path(scratch_) / "data-dirs");
}

std::vector<std::string> DiscCopy::Environment() const {
  const char* path = std::getenv("PATH");
  return {
      "PATH=" + openerFolder_ + ":" + (path ? path : "/usr/bin:/bin"),
      "XDG_CONFIG_HOME=" + scratch_ + "/config",
      "XDG_CONFIG_DIRS=" + scratch_ + "/config-dirs",
      "XDG_DATA_HOME=" + scratch_ + "/data",
      "XDG_DATA_DIRS=" + scratch_ + "/data-dirs",
      "XDG_CURRENT_DESKTOP=",
      "LAUNCHER_DEMO_LOG=" + installerLog_,
      "LAUNCHER_DEMO_QUIET=1",
      "LAUNCHER_E2E_OPENER_LOG=" + openerLog_,
  };
}

std::vector<InstallerStart> DiscCopy::InstallerStarts() const {
  std::vector<InstallerStart> starts;
  for (const std::string& line : CompleteLines(ReadFile(installerLog_))) {
    const std::size_t first = line.find('\t');
    const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (second == std::string::npos) throw std::runtime_error("malformed installer record: " + line);
    starts.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1),
                      line.substr(second + 1)});
  }
  return starts;
}

std::vector<std::vector<std::string>> DiscCopy::OpenerCalls() const {
  std::vector<std::vector<std::string>> calls;
  std::vector<std::string> arguments;
  for (std::string& line : CompleteLines(ReadFile(openerLog_))) {
    if (line == kEndOfCall) {
      calls.push_back(std::move(arguments));
      arguments.clear();
    } else {
      arguments.push_back(std::move(line));
    }
  }
  return calls;
}

}  // namespace launcher_e2e
