// A Windows program that the tests start in place of installers, the file
// explorer and document openers. It writes what it was started with to a
// record file in the folder named by LAUNCHER_STUB_RECORDS and exits.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main() {
  const char* folder = std::getenv("LAUNCHER_STUB_RECORDS");
  if (!folder) return 2;

  char path[MAX_PATH * 4] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  char directory[MAX_PATH * 4] = {};
  GetCurrentDirectoryA(sizeof directory, directory);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);

  // Written under a temporary name and then renamed, so that a reader never
  // sees half a record; the closing "end" tells a reader that it read all of
  // it (a reader that opens the file while the rename still holds it open
  // gets a sharing violation and looks again).
  const std::string name = std::string(folder) + "\\" + std::to_string(GetCurrentProcessId());
  {
    std::ofstream record(name + ".part", std::ios::binary);
    record << "program " << path << "\n"
           << "commandLine " << GetCommandLineA() << "\n"
           << "directory " << directory << "\n"
           << "flags " << startup.dwFlags << "\n"
           << "show " << startup.wShowWindow << "\n"
           << "end\n";
  }
  return MoveFileA((name + ".part").c_str(), (name + ".record").c_str()) ? 0 : 1;
}
