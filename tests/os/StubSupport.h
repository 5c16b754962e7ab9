// Test support for starting real processes on POSIX systems: copies of the
// stub program and the records the stubs leave behind.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/os/TemporaryFolder.h"

namespace stubs {

// Copies the stub program to `path` (creating its folders), executable.
void InstallStub(const std::filesystem::path& path);

// What one stub was started with.
struct StubRecord {
  std::string program;  // the file name it was installed under
  std::vector<std::string> arguments;
  std::string workingDirectory;
  std::string descriptors;  // open descriptors, "0,1,2"
  std::string blockedSignals;
  std::string ignoredSignals;
  bool sessionLeader = false;
  long parent = 0;
  std::string environmentMarker;
};

// Sets an environment variable (or unsets it, given no value) for its scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::string name_;
  bool hadValue_ = false;
  std::string previous_;
};

// Points the stubs this process starts at `folder` for their records.
void RecordStubsInto(const std::filesystem::path& folder);

// The records in `folder` once there are `count` of them, or what is there
// when `timeout` has passed.
std::vector<StubRecord> WaitForRecords(
    const std::filesystem::path& folder, std::size_t count,
    std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The records in `folder` now.
std::vector<StubRecord> ReadRecords(const std::filesystem::path& folder);

// Runs `argv` to its end and returns what it wrote on its standard output.
std::string OutputOf(const std::vector<std::string>& argv);

}  // namespace stubs
