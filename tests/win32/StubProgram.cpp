// A Windows program that the tests start in place of installers, the file
// explorer and document openers. It writes what it was started with to a
// record file in the folder named by LAUNCHER_STUB_RECORDS and exits. Paths
// and the command line are read wide and written in UTF-8, so that names
// outside the ANSI code page and paths past MAX_PATH come out whole.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(std::size_t(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::wstring OwnPath() {
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
  return path;
}

std::wstring CurrentDirectory() {
  std::wstring folder(32768, L'\0');
  folder.resize(GetCurrentDirectoryW(DWORD(folder.size()), folder.data()));
  return folder;
}

}  // namespace

int main() {
  wchar_t folder[32768] = {};
  if (GetEnvironmentVariableW(L"LAUNCHER_STUB_RECORDS", folder, 32768) == 0) return 2;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);

  // Written under a temporary name and then renamed, so that a reader never
  // sees half a record; the closing "end" tells a reader that it read all of
  // it (a reader that opens the file while the rename still holds it open
  // gets a sharing violation and looks again).
  const std::wstring name = std::wstring(folder) + L"\\" + std::to_wstring(GetCurrentProcessId());
  const std::string record = "program " + Utf8(OwnPath()) + "\n" + "commandLine " + Utf8(GetCommandLineW()) +
                             "\n" + "directory " + Utf8(CurrentDirectory()) + "\n" + "flags " +
                             std::to_string(startup.dwFlags) + "\n" + "show " +
                             std::to_string(startup.wShowWindow) + "\n" + "end\n";
  FILE* file = _wfopen((name + L".part").c_str(), L"wb");
  if (!file) return 1;
  std::fwrite(record.data(), 1, record.size(), file);
  std::fclose(file);
  return MoveFileW((name + L".part").c_str(), (name + L".record").c_str()) ? 0 : 1;
}
