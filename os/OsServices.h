// The operating-system services the launch actions need: starting programs,
// opening documents, changing folder and finding the launcher's own file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "os/Result.h"

namespace os {

// How a started program is asked to show its first window. The numbers are
// the show commands of the platform whose calls this interface stands in for.
// A desktop whose programs place their own windows records the request and
// cannot honour it.
enum class ShowMode : int {
  Normal = 1,     // SW_SHOWNORMAL
  Maximized = 3,  // SW_SHOWMAXIMIZED
  Show = 5,       // SW_SHOW: current size and position
};

// Start settings of a new process: the show mode, whether the pointer shows
// start-up feedback while the program comes up, and what a desktop whose
// feedback names the program calls it (the product as the window shows it;
// empty for the program's file name).
enum class StartupFeedback { Off, On };
struct StartSettings {
  ShowMode show = ShowMode::Normal;
  StartupFeedback feedback = StartupFeedback::Off;
  std::string feedbackName;
  friend bool operator==(const StartSettings&, const StartSettings&) = default;
};

// The window on whose behalf a document is opened, so that what the system
// shows about it belongs to that window; opaque to this layer. A desktop with
// no such ownership between programs records it and cannot honour it.
using OwnerWindow = std::uintptr_t;

// How paths are spelt: drive letters and "\" or a single tree with "/".
enum class PathStyle { Windows, Posix };

class OsServices {
 public:
  virtual ~OsServices() = default;

  virtual PathStyle Style() const = 0;

  // The full path of the running program's own file, read afresh each time.
  // Fails with a readable detail when it cannot be known.
  virtual Result<std::string> OwnPath() = 0;

  // The mount point of the file system that holds `path`: the drive of a
  // POSIX path. Empty for Windows-style paths, whose drive is in the path.
  virtual Result<std::string> MountPointOf(const std::string& path) = 0;

  // Makes `path` the process's current directory; on failure the current
  // directory is unchanged.
  virtual Result<void> SetCurrentDirectory(const std::string& path) = 0;

  // Starts the program at `applicationPath` without waiting for it. The
  // command line is the whole argument vector, the program's own name first;
  // without one the program gets its path as its only argument. The program
  // inherits the current directory and the environment. Fails when nothing
  // was started.
  virtual Result<void> StartProcess(const std::string& applicationPath,
                                    const std::optional<std::vector<std::string>>& commandLine,
                                    const StartSettings& settings) = 0;

  // Runs `command` (a program name, looked up on the search path, and its
  // arguments, each passed on unchanged) without waiting for it. Fails with
  // kFileNotFound when the program is not there.
  virtual Result<void> RunCommand(const std::vector<std::string>& command, ShowMode show) = 0;

  // Opens the document at `path` in the program the desktop associates with
  // its type, without waiting. Fails with kFileNotFound when the document or
  // the opener is missing, kNoAssociation when no program is associated with
  // the type.
  virtual Result<void> OpenDocument(OwnerWindow owner, const std::string& path, ShowMode show) = 0;
};

}  // namespace os
