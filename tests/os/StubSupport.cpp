// Stub copies and records for the process tests.
#include "tests/os/StubSupport.h"

#include "tests/os/StubRecordFiles.h"

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace stubs {

namespace fs = std::filesystem;

namespace {

// Undoes the stub's hexadecimal form two digits at a time: "6120" becomes 0x61 0x20, the text "a
// ". An odd last digit is dropped, and a pair without any hexadecimal digit makes std::stoi throw.
std::string Unhex(const std::string& hex) {
  std::string bytes;
  for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
  }
  return bytes;
}

// Repeated "arg" lines build the argument list in file order, starting with the stub's argv[0].
// For the other keys the last line wins; unknown keys are ignored and absent ones leave the
// field's default.
StubRecord ParseRecord(const RecordFields& fields) {
  StubRecord record;
  for (const auto& [key, value] : fields) {
    if (key == "program") record.program = value;
    if (key == "arg") record.arguments.push_back(Unhex(value));
    if (key == "cwd") record.workingDirectory = Unhex(value);
    if (key == "fds") record.descriptors = value;
    if (key == "blocked") record.blockedSignals = value;
    if (key == "ignored") record.ignoredSignals = value;
    if (key == "session-leader") record.sessionLeader = value == "yes";
    if (key == "parent") record.parent = std::stol(value);
    if (key == "environment") record.environmentMarker = value;
  }
  return record;
}

}  // namespace

void InstallStub(const fs::path& path) {
  fs::create_directories(path.parent_path());
  fs::copy_file(LAUNCHER_STUB_PROGRAM, path, fs::copy_options::overwrite_existing);
  // Replaces the whole mode, giving 0711 whatever the copied file had.
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
}

ScopedVariable::ScopedVariable(const char* name, const char* value) : name_(name) {
  // An unset variable and an empty one must be told apart, so that the destructor restores the
  // right one. The old value is copied before setenv, which may invalidate the pointer from
  // getenv.
  if (const char* previous = getenv(name)) {
    hadValue_ = true;
    previous_ = previous;
  }
  if (value) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

ScopedVariable::~ScopedVariable() {
  if (hadValue_) {
    setenv(name_.c_str(), previous_.c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

// The setting stays in this process's environment until it is unset, as SpawnTest does in
// TearDown.
void RecordStubsInto(const fs::path& folder) { setenv("LAUNCHER_STUB_RECORDS", folder.c_str(), 1); }

std::vector<StubRecord> ReadRecords(const fs::path& folder) {
  std::vector<StubRecord> records;
  for (const RecordFields& fields : ReadRecordFiles(folder)) records.push_back(ParseRecord(fields));
  return records;
}

std::vector<StubRecord> WaitForRecords(const fs::path& folder, std::size_t count,
                                       std::chrono::milliseconds timeout) {
  std::vector<StubRecord> records;
  for (const RecordFields& fields : WaitForRecordFiles(folder, count, timeout))
    records.push_back(ParseRecord(fields));
  return records;
}

// `argv` needs at least one element, and the first must be a path, since posix_spawn does not
// search PATH.
std::string OutputOf(const std::vector<std::string>& argv) {
  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  std::vector<char*> arguments;
  // These pointers refer to the strings in `argv`, which outlive the call.
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  pid_t child = 0;
  const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end has to go before reading: while it is open, read would never report the
  // end of the output.
  close(output[1]);
  std::string text;
  char buffer[512];
  ssize_t got = 0;
  while (error == 0 && (got = read(output[0], buffer, sizeof buffer)) > 0) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(output[0]);
  // Thrown only now, when the file actions and both pipe ends have been released.
  if (error != 0) throw std::runtime_error("cannot start " + argv[0]);
  int status = 0;
  // Waiting comes after the reading, because a child that fills the pipe cannot exit until someone
  // drains it. It also reaps the child.
  waitpid(child, &status, 0);
  return text;
}

}  // namespace stubs
