#include "tests/win32/DiscDrive.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "tests/win32/StubRecords.h"

namespace win32_stubs {

namespace fs = std::filesystem;

namespace {

// Every program a click can start, where the disc carries it. The file
// explorer lies beside the launcher, the first place the system searches.
const char* const kStubbedPrograms[] = {
    "INSTALL\\Setup.exe", "Trovel\\trovel.exe",    "Ferrox5\\Ferrox\\Setup.exe",
    "RDebug\\Setup.exe",  "ISXPRESS\\Setupex.exe", "Explorer.exe",
};

// The build's folder of edition programs is a Unix path; the prefix maps
// the Unix root to drive Z:.
std::string EditionProgram(const std::string& edition) {
  std::string path = std::string("Z:") + LAUNCHER_EDITIONS_DIR + "/" + edition + "/Install.exe";
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

}  // namespace

DiscDrive::DiscDrive(const std::string& edition, const std::string& under) : under_(under) {
  const char* drive = std::getenv("LAUNCHER_DISC_DRIVE");
  if (!drive || !*drive) throw std::runtime_error("LAUNCHER_DISC_DRIVE names no drive; run under with-disc-drive");
  drive_ = drive;
  Empty();
  if (!under_.empty()) fs::create_directories(PathOf(Path("")));
  fs::copy_file(EditionProgram(edition), PathOf(Path("Install.exe")));
  for (const char* program : kStubbedPrograms) InstallStub(PathOf(Path(program)));
  std::ofstream(PathOf(Path("Register.HTM"))) << "<html><body>Enregistrement</body></html>\n";
  std::ofstream(PathOf(Path("Register.TXT"))) << "Enregistrement\n";
}

DiscDrive::~DiscDrive() { Empty(); }

void DiscDrive::Remove(const std::string& relative) const { fs::remove_all(PathOf(Path(relative))); }

void DiscDrive::Empty() const {
  // A drive's root has no "." and "..", so listing an empty one is an error
  // to the C library: an empty listing all the same.
  std::vector<fs::path> contents;
  std::error_code listing;
  for (fs::directory_iterator entry(drive_ + "\\", listing); !listing && entry != fs::directory_iterator();
       entry.increment(listing))
    contents.push_back(entry->path());
  std::error_code ignored;
  for (const fs::path& path : contents) fs::remove_all(path, ignored);
}

}  // namespace win32_stubs
