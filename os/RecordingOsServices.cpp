// The recording stand-in for the operating system.
#include "os/RecordingOsServices.h"

#include "os/PosixPaths.h"

namespace os {

namespace {

// Writes each folder change, start, run and open as a line in `calls`, then answers from the
// failures set up beforehand. The line is added before the outcome is looked up, so refused
// requests appear as well, in the order they were made. MountPointOf leaves no line and applies
// the same longest-match rule as the Linux services to the mount points given.
std::string Quoted(const std::string& text) {
  return '"' + text + '"';
}

std::string QuotedList(const std::vector<std::string>& texts) {
  std::string list = "[";
  // A size above 1 means that a text already follows the bracket, so a space comes before the
  // second and later ones only.
  for (const std::string& text : texts) list += (list.size() > 1 ? " " : "") + Quoted(text);
  return list + "]";
}

std::string Show(ShowMode show) {
  return "show=" + std::to_string(static_cast<int>(show));
}

Result<void> ResultFor(const std::map<std::string, SystemError>& failures, const std::string& key) {
  const auto found = failures.find(key);
  // A key that is not listed means success; the match is on the exact text.
  if (found == failures.end()) return {};
  return found->second;
}

}  // namespace

Result<std::string> RecordingOsServices::MountPointOf(const std::string& path) {
  // With the default mount points, "/media/cdrom/Install" lies under both "/" and "/media/cdrom",
  // and the longer one is returned.
  return style == PathStyle::Posix ? LongestMountPoint(path, mountPoints) : std::string();
}

Result<void> RecordingOsServices::SetCurrentDirectory(const std::string& path) {
  calls.push_back("cd " + Quoted(path));
  const auto failure = folderErrors.find(path);
  // Returns before the assignment below, so a refused change leaves the current directory as it
  // was.
  if (failure != folderErrors.end()) return SystemError{failure->second};
  currentDirectory = path;
  return {};
}

Result<void> RecordingOsServices::StartProcess(const std::string& applicationPath,
                                               const std::optional<std::vector<std::string>>& commandLine,
                                               const StartSettings& settings) {
  std::string call = "start " + Quoted(applicationPath);
  // No command line leaves the list out, while an empty one is written as [].
  if (commandLine) call += " " + QuotedList(*commandLine);
  call += " " + Show(settings.show);
  call += settings.feedback == StartupFeedback::On ? " feedback=on" : " feedback=off";
  if (!settings.feedbackName.empty()) call += " name=" + Quoted(settings.feedbackName);
  calls.push_back(call);
  if (startFailure) return *startFailure;
  return {};
}

Result<void> RecordingOsServices::RunCommand(const std::vector<std::string>& command, ShowMode show) {
  calls.push_back("run " + QuotedList(command) + " " + Show(show));
  // Must come before front(), which is undefined on an empty vector.
  if (command.empty()) return SystemError{kFileNotFound};
  return ResultFor(commandFailures, command.front());
}

Result<void> RecordingOsServices::OpenDocument(OwnerWindow owner, const std::string& path, ShowMode show) {
  calls.push_back("open " + Quoted(path) + " " + Show(show) + " owner=" + std::to_string(owner));
  return ResultFor(documentFailures, path);
}

}  // namespace os
