// The click-time question "is there a program for HTML?" with a data path of
// 1,000 folders, against the same lookup with the usual two. The answer is
// no in every run, so each run reads every desktop file it can reach.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/RatioReporter.h"
#include "os/posix/MimeAssociations.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDesktopFiles = 200;
constexpr int kDataFolders = 1000;

// A data folder with desktop files for other types, and 1,000 more folders.
class Desktop {
 public:
  Desktop() {
    std::string pattern = (fs::temp_directory_path() / "launcher-lookup-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the pattern must be a writable
    // buffer and root_ is taken from it only afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    const fs::path applications = root_ / "share/applications";
    fs::create_directories(applications);
    // Each stream is a temporary that closes at the end of its statement, so every file is
    // complete on disk before a lookup starts.
    for (int i = 0; i < kDesktopFiles; ++i) {
      std::ofstream(applications / ("app" + std::to_string(i) + ".desktop"))
          << "[Desktop Entry]\nType=Application\nName=App " << i << "\nExec=app" << i
          << " %f\nMimeType=image/png;application/x-app" << i << ";\n";
    }
    // The "other" folders stay empty, without an applications folder, while each link leads back
    // to share and its 200 files.
    for (int i = 0; i < kDataFolders; ++i) {
      fs::create_directories(root_ / "other" / std::to_string(i));
      fs::create_directory_symlink(root_ / "share", root_ / ("link" + std::to_string(i)));
    }
  }
  // remove_all deletes the links themselves and does not follow them.
  ~Desktop() { fs::remove_all(root_); }
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  std::string Share() const { return (root_ / "share").string(); }
  std::string Other(int i) const { return (root_ / "other" / std::to_string(i)).string(); }
  std::string Link(int i) const { return (root_ / ("link" + std::to_string(i))).string(); }
  // This folder is never created, so a lookup finds no configuration files under it.
  std::string Config() const { return (root_ / "config").string(); }

 private:
  fs::path root_;
};

// Built on first use, which is while a benchmark puts its path together and so before its timed
// loop; removed at program exit.
const Desktop& TheDesktop() {
  static const Desktop desktop;
  return desktop;
}

// The environment is set once, outside the loop, but FromEnvironment runs inside it, so the time
// includes reading the variables again. Share is the data home in every run, in addition to its
// place in dataDirs.
void Lookup(benchmark::State& state, const std::string& dataDirs) {
  setenv("XDG_CONFIG_HOME", TheDesktop().Config().c_str(), 1);
  setenv("XDG_CONFIG_DIRS", TheDesktop().Config().c_str(), 1);
  setenv("XDG_DATA_HOME", TheDesktop().Share().c_str(), 1);
  setenv("XDG_DATA_DIRS", dataDirs.c_str(), 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        os::HasAssociatedApplication("text/html", os::XdgDirectories::FromEnvironment(), "/nonexistent"));
  }
}

void BM_UsualDataPath(benchmark::State& state) {
  Lookup(state, TheDesktop().Share() + ":" + TheDesktop().Other(0));
}

// The same folder named 1,000 times.
void BM_ThousandRepeatedFolders(benchmark::State& state) {
  std::string dirs = TheDesktop().Share();
  // Starts at 1 because the string already holds one entry: 1,000 in all. The links version starts
  // at 0 and gets 1,001.
  for (int i = 1; i < kDataFolders; ++i) dirs += ":" + TheDesktop().Share();
  Lookup(state, dirs);
}

// The same folder under 1,000 names: links to it.
void BM_ThousandLinksToOneFolder(benchmark::State& state) {
  std::string dirs = TheDesktop().Share();
  for (int i = 0; i < kDataFolders; ++i) dirs += ":" + TheDesktop().Link(i);
  Lookup(state, dirs);
}

// 1,000 distinct folders without applications, the real one last.
void BM_ThousandDistinctFolders(benchmark::State& state) {
  std::string dirs;
  // Each entry brings its own colon, so Share can follow directly without leaving an empty entry.
  for (int i = 0; i < kDataFolders; ++i) dirs += TheDesktop().Other(i) + ":";
  Lookup(state, dirs + TheDesktop().Share());
}

BENCHMARK(BM_UsualDataPath)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandRepeatedFolders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandLinksToOneFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandDistinctFolders)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter)) return 1;
  const char* const thousands[] = {"BM_ThousandRepeatedFolders", "BM_ThousandLinksToOneFolder",
                                   "BM_ThousandDistinctFolders"};
  // At throws for a name that was not measured, so this check has to come first.
  if (!reporter.HasAll({"BM_UsualDataPath", thousands[0], thousands[1], thousands[2]})) return 0;
  const double usual = reporter.At("BM_UsualDataPath");
  for (const char* name : thousands) {
    // Times are in nanoseconds: 3,000,000 against a usual 2,000,000 prints as 3.0 ms and 1.50 x.
    const double time = reporter.At(name);
    std::printf("%s: %.1f ms per click, %.2f x the usual data path (%.1f ms)\n", name, time / 1e6,
                time / usual, usual / 1e6);
  }
  return 0;
}
