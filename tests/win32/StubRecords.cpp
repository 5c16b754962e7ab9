#include "tests/win32/StubRecords.h"

#include <windows.h>

#include <string>

#include "tests/os/StubRecordFiles.h"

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

StubRecord ParseRecord(const stubs::RecordFields& fields) {
  StubRecord record;
  for (const auto& [key, value] : fields) {
    if (key == "program") record.program = value;
    if (key == "commandLine") record.commandLine = value;
    if (key == "directory") record.directory = value;
    if (key == "flags") record.flags = std::stoul(value);
    if (key == "show") record.show = std::stoi(value);
  }
  return record;
}

}  // namespace

fs::path PathOf(const std::string& utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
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
  std::vector<StubRecord> records;
  for (const stubs::RecordFields& fields : stubs::WaitForRecordFiles(folder, count, timeout))
    records.push_back(ParseRecord(fields));
  return records;
}

}  // namespace win32_stubs
