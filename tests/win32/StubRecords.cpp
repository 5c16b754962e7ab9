#include "tests/win32/StubRecords.h"

#include <windows.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace win32_stubs {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRecordsVariable = "LAUNCHER_STUB_RECORDS";

// The stub is built beside the test programs.
fs::path StubProgram() {
  char own[MAX_PATH * 4] = {};
  GetModuleFileNameA(nullptr, own, sizeof own);
  return fs::path(own).parent_path() / "launcher_win32_stub.exe";
}

StubRecord ReadRecord(const fs::path& file) {
  StubRecord record;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const std::string value = line.substr(eq + 1);
    if (key == "program") record.program = value;
    if (key == "commandLine") record.commandLine = value;
    if (key == "directory") record.directory = value;
    if (key == "flags") record.flags = std::stoul(value);
    if (key == "show") record.show = std::stoi(value);
  }
  return record;
}

std::vector<StubRecord> ReadRecords(const fs::path& folder) {
  std::vector<StubRecord> records;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".record") records.push_back(ReadRecord(entry.path()));
  }
  return records;
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  static int made = 0;
  path_ = fs::temp_directory_path() /
          ("launcher-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made));
  fs::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void InstallStub(const fs::path& path) {
  fs::create_directories(path.parent_path());
  fs::copy_file(StubProgram(), path, fs::copy_options::overwrite_existing);
}

RecordStubsInto::RecordStubsInto(const fs::path& folder) {
  SetEnvironmentVariableA(kRecordsVariable, folder.string().c_str());
}

RecordStubsInto::~RecordStubsInto() {
  SetEnvironmentVariableA(kRecordsVariable, nullptr);
}

std::vector<StubRecord> WaitForRecords(const fs::path& folder, std::size_t count,
                                       std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    std::vector<StubRecord> records = ReadRecords(folder);
    if (records.size() >= count || std::chrono::steady_clock::now() >= deadline) return records;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace win32_stubs
