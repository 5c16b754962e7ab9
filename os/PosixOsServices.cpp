// Linux implementation of the operating-system services.
#include "os/PosixOsServices.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "os/MimeAssociations.h"
#include "os/PosixPaths.h"
#include "os/ProgramSearch.h"
#include "os/Spawn.h"

namespace os {

namespace {

// Answers each request with direct system calls, the kernel's /proc files and detached process
// starts. OpenDocument checks the document and its MIME association first, then goes through
// RunCommand, which finds the program on the search path before handing it to SpawnDetached. No
// state is kept in the object: the link, the mount table and the environment are read again for
// each request that needs them.
constexpr const char* kOwnFile = "/proc/self/exe";
constexpr const char* kMountTable = "/proc/self/mountinfo";

std::string ReadLink(const char* link) {
  std::string target(256, '\0');
  while (true) {
    const ssize_t length = readlink(link, target.data(), target.size());
    if (length < 0) {
      throw std::runtime_error(std::string("Emplacement du lanceur introuvable : ") + link +
                               " illisible (erreur " + std::to_string(errno) + ")");
    }
    // readlink cuts a long target short without an error, so a result that fills the buffer may be
    // incomplete. A target of 256 bytes fills the first buffer and is read again with 512.
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

// Inode numbers are unique only within one file system, so the device has to match too.
bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Result code for a start that failed with `error`.
int CommandFailure(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return kFileNotFound;
    case EACCES:
    case EPERM:
      return kAccessDenied;
    case ENOEXEC:
    case ELIBBAD:
      return kBadFormat;
    default:
      return 0;  // out of resources
  }
}

}  // namespace

std::string PosixOsServices::OwnPath() {
  const std::string path = ReadLink(kOwnFile);
  // The link still reads as a path when the file is gone (the kernel appends
  // " (deleted)"); the file itself must be the one that is running.
  struct stat running {};
  struct stat named {};
  // Going through the /proc link reaches the running file even after its name is gone, while
  // `path` reaches whatever bears that name now.
  if (stat(kOwnFile, &running) != 0 || stat(path.c_str(), &named) != 0 ||
      !SameFile(running, named)) {
    throw std::runtime_error("Le programme du lanceur a été supprimé ou remplacé : " + path);
  }
  return path;
}

std::string PosixOsServices::MountPointOf(const std::string& path) {
  std::ifstream table(kMountTable);
  std::ostringstream text;
  text << table.rdbuf();
  if (!table)
    throw std::runtime_error(std::string("Table des montages illisible : ") + kMountTable);
  return LongestMountPoint(path, ParseMountPoints(text.str()));
}

int PosixOsServices::SetCurrentDirectory(const std::string& path) {
  return chdir(path.c_str()) == 0 ? 0 : errno;
}

int PosixOsServices::StartProcess(const std::string& applicationPath,
                                  const std::optional<std::vector<std::string>>& commandLine,
                                  const StartSettings&) {
  // An empty list counts as no command line, so the program gets at least its own path as an
  // argument.
  const bool hasArguments = commandLine && !commandLine->empty();
  return SpawnDetached(applicationPath, hasArguments ? *commandLine : std::vector{applicationPath});
}

int PosixOsServices::RunCommand(const std::vector<std::string>& command, ShowMode) {
  if (command.empty()) return kFileNotFound;
  const std::optional<std::string> program =
      FindProgram(command.front(), SearchPathOfEnvironment());
  if (!program) return kFileNotFound;
  // The path found selects the file to run; the argument vector keeps the name as the caller gave
  // it.
  const int error = SpawnDetached(*program, command);
  return error == 0 ? kStarted : CommandFailure(error);
}

int PosixOsServices::OpenDocument(OwnerWindow, const std::string& path, ShowMode show) {
  struct stat status {};
  // stat follows symbolic links, so a link to a missing document also ends as kFileNotFound.
  if (stat(path.c_str(), &status) != 0) return CommandFailure(errno);
  const std::string mimeType = MimeTypeOfDocument(path);
  // An extension with no known MIME type is not refused here; the opener decides.
  if (!mimeType.empty() && !HasAssociatedApplication(mimeType, XdgDirectories::FromEnvironment())) {
    return kNoAssociation;
  }
  return RunCommand({kDesktopOpener, path}, show);
}

}  // namespace os
