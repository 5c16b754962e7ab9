// A program that the tests start in place of installers, the desktop opener
// and file managers. It writes what it was given to a record file in the
// folder named by LAUNCHER_STUB_RECORDS and exits.
#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each argument in hexadecimal, so that newlines and any byte survive.
std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

std::string OpenDescriptors() {
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return "?";
  std::string list;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.' || std::atoi(entry->d_name) == dirfd(dir)) continue;
    list += std::string(list.empty() ? "" : ",") + entry->d_name;
  }
  closedir(dir);
  return list;
}

std::string StatusLine(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key + ":", 0) == 0)
      return line.substr(line.find_first_not_of(" \t", key.size() + 1));
  }
  return "?";
}

// The program's file name, whatever it was started as (the same binary is
// copied under several names).
std::string OwnName() {
  std::vector<char> buffer(4096);
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  const std::string path =
      length > 0 ? std::string(buffer.data(), static_cast<std::size_t>(length)) : "?";
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

int main(int argc, char** argv) {
  // Gathered before anything here opens a file or touches signals.
  const std::string descriptors = OpenDescriptors();
  const std::string blocked = StatusLine("SigBlk");
  const std::string ignored = StatusLine("SigIgn");
  const char* folder = std::getenv("LAUNCHER_STUB_RECORDS");
  if (!folder) return 0;

  std::ostringstream record;
  record << "program " << OwnName() << "\n";
  for (int i = 0; i < argc; ++i) record << "arg " << Hex(argv[i]) << "\n";
  std::vector<char> cwd(4096);
  record << "cwd " << Hex(getcwd(cwd.data(), cwd.size()) ? cwd.data() : "?") << "\n";
  record << "fds " << descriptors << "\n";
  record << "blocked " << blocked << "\n";
  record << "ignored " << ignored << "\n";
  record << "session-leader " << (getsid(0) == getpid() ? "yes" : "no") << "\n";
  record << "parent " << getppid() << "\n";
  const char* marker = std::getenv("LAUNCHER_STUB_MARKER");
  record << "environment " << (marker ? marker : "") << "\n";
  record << "end\n";

  // Written under a temporary name and renamed, so a reader never sees half.
  const std::string name = std::string(folder) + "/" + std::to_string(getpid());
  {
    std::ofstream out(name + ".part");
    out << record.str();
  }
  std::rename((name + ".part").c_str(), (name + ".record").c_str());
  return 0;
}
