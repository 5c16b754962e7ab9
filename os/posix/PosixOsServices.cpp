// Linux implementation of the operating-system services.
#include "os/posix/PosixOsServices.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "os/PosixPaths.h"
#include "os/posix/BoundedFile.h"
#include "os/posix/ErrnoTranslation.h"
#include "os/posix/LetterCase.h"
#include "os/posix/MimeAssociations.h"
#include "os/posix/ProgramSearch.h"
#include "os/posix/Spawn.h"
#include "os/posix/WindowsProgram.h"

namespace os {

namespace {

// Answers the launcher's requests with Linux calls: where its own file lies, which mount holds a
// path, and changing folder or starting something. StartProcess, StartWindowsProgram and
// RunCommand all end in Spawn, which returns 0 or an error code that StartFailure turns into a
// cause a user can act on; OpenDocument checks the document first and then goes through
// RunCommand. An empty Result means success. The announcer is shared state that Spawn consults at
// each start, so it has to be set before the first program that should show feedback.
constexpr const char* kOwnFile = "/proc/self/exe";
constexpr const char* kMountTable = "/proc/self/mountinfo";

Result<std::string> ReadLink(const char* link) {
  // readlink adds no terminator and cuts a long target without an error, so a result that fills
  // the buffer may be incomplete: 255 bytes in 256 are accepted, 256 lead to another try with 512.
  std::string target(256, '\0');
  while (true) {
    const ssize_t length = readlink(link, target.data(), target.size());
    if (length < 0) {
      SystemError error = ErrorFromErrno(errno);
      error.cause = FailureCause::OwnLocationUnknown;
      error.detail = link;
      return error;
    }
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

// Inode numbers are unique only within one file system, so the device has to match as well.
bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Why the program at `path` could not be run, when the system said `error`.
SystemError StartFailure(int error, const std::string& path) {
  SystemError failure = ErrorFromErrno(error, path);
  // Only EACCES needs a closer look: exec gives it alike for a folder, a mount without the right
  // to run programs and a file without execute permission.
  if (error != EACCES) return failure;
  struct stat status {};
  struct statvfs fileSystem {};
  if (stat(path.c_str(), &status) != 0) return failure;
  // The order decides which cause is named: a folder on a noexec mount is NotAProgram, not
  // MountForbidsPrograms. NotExecutable is what remains, also when statvfs fails.
  if (!S_ISREG(status.st_mode)) {
    failure.cause = FailureCause::NotAProgram;
  } else if (statvfs(path.c_str(), &fileSystem) == 0 && (fileSystem.f_flag & ST_NOEXEC) != 0) {
    failure.cause = FailureCause::MountForbidsPrograms;
  } else {
    failure.cause = FailureCause::NotExecutable;
  }
  return failure;
}

}  // namespace

Result<std::string> PosixOsServices::OwnPath() {
  const Result<std::string> path = ReadLink(kOwnFile);
  if (!path) return path;
  // The link still reads as a path when the file is gone (the kernel appends
  // " (deleted)"); the file itself must be the one that is running.
  // The running file is opened through the link rather than stat'ed by its
  // name: tools that run us under their own program (valgrind) emulate the
  // link's opening, not a stat of it.
  struct stat running {};
  struct stat named {};
  // O_PATH asks for no read permission on the file, and fstat needs no more than such a
  // descriptor.
  const int runningFile = open(kOwnFile, O_PATH | O_CLOEXEC);
  const bool runningKnown = runningFile >= 0 && fstat(runningFile, &running) == 0;
  if (runningFile >= 0) close(runningFile);
  // An update that renames a new file over the old name leaves the path valid but with another
  // inode, which SameFile catches.
  if (!runningKnown || stat(path.Value().c_str(), &named) != 0 || !SameFile(running, named)) {
    return SystemError{kFileNotFound, FailureCause::OwnProgramReplaced, path.Value()};
  }
  return path;
}

Result<std::string> PosixOsServices::MountPointOf(const std::string& path) {
  const Result<std::string> table = ReadBoundedFile(kMountTable);
  if (!table) {
    SystemError error = table.Error();
    error.cause = FailureCause::MountTableUnreadable;
    error.detail = kMountTable;
    return error;
  }
  return LongestMountPoint(path, ParseMountPoints(table.Value()));
}

Result<void> PosixOsServices::SetCurrentDirectory(const std::string& path) {
  // The current directory belongs to the whole process, and programs started later inherit it.
  const std::string existing = WithExistingLetterCase(path, Wanted::Folder);
  if (chdir(existing.c_str()) == 0) return {};
  return ErrorFromErrno(errno, existing);
}

Result<void> PosixOsServices::StartProcess(const std::string& applicationPath,
                                           const std::optional<std::vector<std::string>>& commandLine,
                                           const StartSettings& settings) {
  const std::string program = WithExistingLetterCase(applicationPath);
  // A missing command line and an empty one are treated alike: the program's path becomes the only
  // argument. StartWindowsProgram relies on there being at least one.
  const bool hasArguments = commandLine && !commandLine->empty();
  const std::vector<std::string> arguments = hasArguments ? *commandLine : std::vector{program};
  std::optional<Announcement> feedback;
  if (settings.feedback == StartupFeedback::On) feedback = Announcement{settings.feedbackName, program, {}};
  if (IsWindowsProgram(program)) return StartWindowsProgram(program, arguments, feedback);
  const int error = Spawn(program, arguments, feedback);
  if (error == 0) return {};
  return StartFailure(error, program);
}

Result<void> PosixOsServices::StartWindowsProgram(const std::string& program,
                                                  const std::vector<std::string>& arguments,
                                                  std::optional<Announcement> feedback) {
  const std::optional<std::string> runner = FindProgram(kWindowsProgramRunner, SearchPathOfEnvironment());
  if (!runner) {
    return SystemError{
        kBadExeFormat, FailureCause::WindowsProgram,
        std::string("Programme Windows, et pas de ") + kWindowsProgramRunner + " : " + program};
  }
  // Wine would fail with a message on its own output that nobody reads.
  if (!WineCanName(program)) {
    return SystemError{kInvalidName, FailureCause::NameWineCannotCarry,
                       "Nom de dossier que Wine ne sait pas donner : " + program};
  }
  // The runner takes the program's path in place of its name, then its arguments.
  std::vector<std::string> runnerArguments{kWindowsProgramRunner, program};
  // Skips the first argument, the program's own name: {"SETUP.EXE", "/s"} becomes {"wine",
  // "/cd/SETUP.EXE", "/s"}. With an empty vector, begin() + 1 would be undefined.
  runnerArguments.insert(runnerArguments.end(), arguments.begin() + 1, arguments.end());
  // Shown with the runner's icon: the program's own is inside the file.
  if (feedback) feedback->icon = kWindowsProgramRunner;
  const int error = Spawn(*runner, runnerArguments, feedback);
  if (error == 0) return {};
  // The runner is the file that was executed, so its permissions and mount are examined, not those
  // of the Windows program.
  return StartFailure(error, *runner);
}

Result<void> PosixOsServices::RunCommand(const std::vector<std::string>& command, ShowMode) {
  // Must come before front(), which is undefined on an empty vector.
  if (command.empty()) return SystemError{kFileNotFound};
  const std::optional<std::string> program = FindProgram(command.front(), SearchPathOfEnvironment());
  if (!program) return SystemError{kFileNotFound};
  // The first argument stays as the caller wrote it, while the file executed is the one found.
  // Feedback is requested for every command, with no display name.
  const int error = Spawn(*program, command, Announcement{{}, *program, {}});
  if (error == 0) return {};
  return StartFailure(error, *program);
}

Result<void> PosixOsServices::OpenDocument(OwnerWindow, const std::string& path, ShowMode show) {
  const std::string document = WithExistingLetterCase(path);
  struct stat status {};
  if (stat(document.c_str(), &status) != 0) return ErrorFromErrno(errno, document);
  const std::string mimeType = MimeTypeOfDocument(document);
  // An unknown type (empty) skips the check and leaves the decision to the opener.
  if (!mimeType.empty() &&
      !HasAssociatedApplication(mimeType, XdgDirectories::FromEnvironment(), SearchPathOfEnvironment(),
                                desktopFiles_)) {
    return SystemError{kNoAssociation};
  }
  return RunCommand({kDesktopOpener, document}, show);
}

int PosixOsServices::Spawn(const std::string& program, const std::vector<std::string>& arguments,
                           const std::optional<Announcement>& feedback) {
  // Calling an empty std::function throws, so begin is tested first. No feedback, no announcer and
  // an empty id all lead to the same plain start.
  const std::string id = feedback && announcer_.begin ? announcer_.begin(*feedback) : std::string();
  if (id.empty()) return SpawnDetached(program, arguments);
  // X11 programs read the first, Wayland programs the second.
  const int error =
      SpawnDetached(program, arguments, {"DESKTOP_STARTUP_ID=" + id, "XDG_ACTIVATION_TOKEN=" + id});
  // SpawnDetached returns only once the exec has succeeded or failed, so a failed start can be
  // withdrawn here at once.
  if (error != 0 && announcer_.cancel) announcer_.cancel(id);
  return error;
}

}  // namespace os
