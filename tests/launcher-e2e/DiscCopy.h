// A private copy of the demo disc for one end-to-end test: in a folder whose
// path holds a space and a quote, with an edition's program at its root, a
// recording stand-in for the desktop's opener and a desktop of associations
// that the test chooses.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace launcher_e2e {

// Which document types the desktop has an application for.
enum class Associations {
  HtmlAndText,  // a browser and a text editor
  TextOnly,     // a text editor, no browser
};

// One start of a demo installer, as the installer itself recorded it.
struct InstallerStart {
  std::string program;  // the path it was started as
  std::string folder;   // its working directory
  std::string arguments;
  friend bool operator==(const InstallerStart&, const InstallerStart&) = default;
  // Readable in a failed expectation.
  friend std::ostream& operator<<(std::ostream& out, const InstallerStart& start) {
    return out << "{" << start.program << " in " << start.folder << " with \"" << start.arguments << "\"}";
  }
};

class DiscCopy {
 public:
  // Copies the demo disc at `demoDisc` and puts `program` at its root as
  // "Install". Throws std::runtime_error when the copy cannot be made.
  DiscCopy(const std::string& demoDisc, const std::string& program, Associations associations);
  ~DiscCopy();  // removes everything it made
  DiscCopy(const DiscCopy&) = delete;
  DiscCopy& operator=(const DiscCopy&) = delete;

  // The disc's root, without a trailing "/".
  const std::string& Root() const { return disc_; }
  std::string Path(const std::string& relative) const { return disc_ + "/" + relative; }
  // The launcher at the disc's root.
  std::string Launcher() const { return Path("Install"); }
  // A folder outside the disc, for the launcher's starting directory.
  const std::string& Elsewhere() const { return elsewhere_; }

  // NAME=value entries for the launcher: the stand-in opener first on the
  // search path, the association folders, the installers' record and quiet.
  std::vector<std::string> Environment() const;

  // What was recorded so far; a record still being written is left out.
  std::vector<InstallerStart> InstallerStarts() const;
  // Each call of the opener, as its argument list.
  std::vector<std::vector<std::string>> OpenerCalls() const;

 private:
  void WriteOpener() const;
  void WriteAssociations(Associations associations) const;

  std::string scratch_;  // holds the disc and everything around it
  std::string disc_;
  std::string elsewhere_;
  std::string openerFolder_;
  std::string installerLog_;
  std::string openerLog_;
};

}  // namespace launcher_e2e
