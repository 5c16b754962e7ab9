// Translating errno as the run-time libraries of the original platform's
// languages do on Unix for their input/output errors.
#include "os/posix/ErrnoTranslation.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace os {

namespace {

bool IsFolder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool ExistsAsNonFolder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

// The folder that holds `path`, without a trailing "/" unless it is the root.
std::string Parent(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

}  // namespace

SystemError ErrorFromErrno(int error, std::string_view path) {
  switch (error) {
    case ENOENT:
      return {path.empty() || IsFolder(Parent(path)) ? kFileNotFound : kPathNotFound};
    case ENOTDIR:
      return {!path.empty() && ExistsAsNonFolder(std::string(path)) ? kDirectoryNameInvalid : kPathNotFound};
    case EACCES:
    case EPERM:
      return {kAccessDenied};
    case EMFILE:
    case ENFILE:
      return {kTooManyOpenFiles};
    case ENOMEM:
      return {kNotEnoughMemory};
    case EIO:
    case ENOMEDIUM:
    case ENXIO:
      return {kDeviceNotReady};
    case ENOEXEC:
      return {kBadExeFormat, FailureCause::NotAProgram};
    case ENAMETOOLONG:
      return {kFileNameTooLong};
    default:
      return {kUntranslatedBase + error};
  }
}

}  // namespace os
