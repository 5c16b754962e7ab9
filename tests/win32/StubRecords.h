// Test support for real processes under Windows: copies of the stub program
// and the records the stubs leave behind.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/os/TemporaryFolder.h"

namespace win32_stubs {

using stubs::TemporaryFolder;

// The path spelt `utf8`, whatever the ANSI code page can spell: the tests
// write paths in UTF-8, as the launcher's services do.
std::filesystem::path PathOf(const std::string& utf8);

// Whether the two UTF-8 paths name one file or folder, whatever their length
// and spelling (a short 8.3 name or the long one).
bool SameFile(const std::string& a, const std::string& b);

// Copies the stub program to `path`, creating its folders.
void InstallStub(const std::filesystem::path& path);

// What one stub was started with.
struct StubRecord {
  std::string program;      // its own full path, in UTF-8 as every field
  std::string commandLine;  // as the system gave it
  std::string directory;    // its working directory
  unsigned long flags = 0;  // STARTUPINFO's dwFlags
  int show = 0;             // and wShowWindow
};

// Points the stubs this process starts at `folder` for their records, for the
// life of the object.
class RecordStubsInto {
 public:
  explicit RecordStubsInto(const std::filesystem::path& folder);
  ~RecordStubsInto();
  RecordStubsInto(const RecordStubsInto&) = delete;
  RecordStubsInto& operator=(const RecordStubsInto&) = delete;
};

// The records in `folder` once there are `count` of them, or what is there
// when `timeout` has passed: a generous bound for a loaded machine, not a measure.
std::vector<StubRecord> WaitForRecords(const std::filesystem::path& folder, std::size_t count,
                                       std::chrono::milliseconds timeout = std::chrono::seconds(60));

}  // namespace win32_stubs
