// Why an operating-system service failed, in one numbering on every platform.
#pragma once

#include <string>
#include <utility>

namespace os {

// Error codes, numbered as the original platform numbers its system errors, so
// the input/output error's message table means the same thing everywhere.
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;  // a folder on the way is missing
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kNotEnoughMemory = 8;
inline constexpr int kDeviceNotReady = 21;  // no medium, or the medium cannot be read
inline constexpr int kNoAssociation = 31;   // no program opens documents of this type
inline constexpr int kInvalidName = 123;    // a name the system cannot carry
inline constexpr int kBadExeFormat = 193;   // not a program this system can run
inline constexpr int kFileNameTooLong = 206;
inline constexpr int kDirectoryNameInvalid = 267;  // a file was named where a folder must be
// A system error that has no counterpart gets this plus its own number, as the
// original platform numbers the Berkeley errors of its sockets: outside the
// message table, so it is never taken for another error.
inline constexpr int kUntranslatedBase = 10000;

// What the code alone cannot say, where the user can do something about it.
enum class FailureCause {
  Unspecified,
  NotExecutable,         // the file lacks the right to be run
  MountForbidsPrograms,  // the file system holding it is mounted without that right
  NotAProgram,           // it is a folder, or not in a format this system runs
  WindowsProgram,        // a Windows program, and nothing here runs those
  // The launcher's own location, which every action starts from.
  OwnLocationUnknown,    // the system cannot say where the launcher's file is
  OwnProgramReplaced,    // the launcher's file was deleted or replaced since it started
  MountTableUnreadable,  // the list of mounted file systems cannot be read
  NameWineCannotCarry,   // a Windows program in a folder whose name Wine cannot give it
};

struct SystemError {
  SystemError(int errorCode, FailureCause why = FailureCause::Unspecified, std::string description = {})
      : code(errorCode), cause(why), detail(std::move(description)) {}

  int code = 0;
  FailureCause cause = FailureCause::Unspecified;
  // The file or folder the failure concerns, for the message that names it;
  // may be empty. The message itself is worded by whoever shows it, in the
  // user's language.
  std::string detail;
  // The system's own words for the code, in the user's language, where it
  // has them (Windows does); may be empty.
  std::string systemMessage;
};

}  // namespace os
