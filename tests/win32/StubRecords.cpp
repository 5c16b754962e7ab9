/*
 * Puts copies of the stub program where a test wants them and reads back what each copy was
 * started with. A RecordStubsInto object must be alive when a stub starts, because the stub
 * inherits the record folder through this process's environment. WaitForRecords then turns the
 * field lists of the record files into StubRecord values, whose UTF-8 paths a test can compare
 * with SameFile.
 */
#include "tests/win32/StubRecords.h"

#include <windows.h>

#include <optional>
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

// Fields may come in any order. A missing one keeps its default, and an unknown key is passed
// over.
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
  // The char8_t string makes the path read the bytes as UTF-8 instead of the ANSI code page.
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

bool SameFile(const std::string& a, const std::string& b) {
  const auto identity = [](const std::string& utf8) -> std::optional<std::string> {
    const std::wstring path = L"\\\\?\\" + PathOf(utf8).wstring();
    // Access 0 asks for attributes only, and the backup flag is what lets a folder be opened.
    HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(file, &information);
    CloseHandle(file);
    if (!known) return std::nullopt;
    return std::to_string(information.dwVolumeSerialNumber) + ":" + std::to_string(information.nFileIndexHigh) +
           ":" + std::to_string(information.nFileIndexLow);
  };
  const std::optional<std::string> first = identity(a);
  // Two paths that cannot be opened both give nullopt, so equality alone would call them the same
  // file.
  return first && first == identity(b);
}

void InstallStub(const fs::path& path) {
  fs::create_directories(path.parent_path());
  fs::copy_file(StubProgram(), path, fs::copy_options::overwrite_existing);
}

RecordStubsInto::RecordStubsInto(const fs::path& folder) {
  SetEnvironmentVariableA(kRecordsVariable, folder.string().c_str());
}

RecordStubsInto::~RecordStubsInto() {
  // Null removes the variable; a stub started afterwards exits with code 2.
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
