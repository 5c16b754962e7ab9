// The operating-system services the launch actions need: starting programs,
// opening documents, changing folder and finding the launcher's own file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace os {

// How a started program is asked to show its first window. The numbers are
// the show commands of the platform whose calls this interface stands in for.
enum class ShowMode : int {
  Normal = 1,     // SW_SHOWNORMAL
  Maximized = 3,  // SW_SHOWMAXIMIZED
  Show = 5,       // SW_SHOW: current size and position
};

// Start settings of a new process: the show mode and whether the pointer
// shows start-up feedback while the program comes up.
enum class StartupFeedback { Off, On };
struct StartSettings {
  ShowMode show = ShowMode::Normal;
  StartupFeedback feedback = StartupFeedback::Off;
  friend bool operator==(const StartSettings&, const StartSettings&) = default;
};

// The window on whose behalf a document is opened; opaque to this layer.
using OwnerWindow = std::uintptr_t;

// Result codes of RunCommand and OpenDocument, numbered as the calls they
// stand in for number them. Anything above kLastFailure means success.
inline constexpr int kFileNotFound = 2;    // the program (or the document) does not exist
inline constexpr int kAccessDenied = 5;    // it exists but may not be run
inline constexpr int kBadFormat = 11;      // it is not a program this system can run
inline constexpr int kNoAssociation = 31;  // no program opens documents of this type
inline constexpr int kLastFailure = 32;
inline constexpr int kStarted = 33;

// How paths are spelt: drive letters and "\" or a single tree with "/".
enum class PathStyle { Windows, Posix };

class OsServices {
 public:
  virtual ~OsServices() = default;

  virtual PathStyle Style() const = 0;

  // The full path of the running program's own file, read afresh each time.
  // Throws std::runtime_error with a readable message when it cannot be known.
  virtual std::string OwnPath() = 0;

  // The mount point of the file system that holds `path`: the drive of a
  // POSIX path. Empty for Windows-style paths, whose drive is in the path.
  virtual std::string MountPointOf(const std::string& path) = 0;

  // Makes `path` the process's current directory. Returns 0, or the system's
  // error code, with the current directory unchanged.
  virtual int SetCurrentDirectory(const std::string& path) = 0;

  // Starts the program at `applicationPath` without waiting for it. The
  // command line is the whole argument vector, the program's own name first;
  // without one the program gets its path as its only argument. The program
  // inherits the current directory and the environment. Returns 0, or the
  // system's error code when nothing was started.
  virtual int StartProcess(const std::string& applicationPath,
                           const std::optional<std::vector<std::string>>& commandLine,
                           const StartSettings& settings) = 0;

  // Runs `command` (a program name, looked up on the search path, and its
  // arguments, each passed on unchanged) without waiting for it. Returns
  // kStarted, or kFileNotFound when the program is not there, or another
  // failure code.
  virtual int RunCommand(const std::vector<std::string>& command, ShowMode show) = 0;

  // Opens the document at `path` in the program the desktop associates with
  // its type, without waiting. Returns kStarted, kFileNotFound when the
  // document or the opener is missing, kNoAssociation when no program is
  // associated with the type, or another failure code.
  virtual int OpenDocument(OwnerWindow owner, const std::string& path, ShowMode show) = 0;
};

}  // namespace os
