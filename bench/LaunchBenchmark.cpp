// What a click on an installer costs: starting a detached program against a
// plain posix_spawn and wait of the same program, and the whole action (own
// path, mount table, folder change, start) against the start alone, each pair
// measured in the same run.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "launcher/InstMain.h"
#include "launcher/WindowClasses.h"
#include "os/posix/PosixOsServices.h"
#include "os/posix/Spawn.h"
#include "texts/LaunchTexts.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "/bin/true";

// The real services, with the launcher's file in a temporary disc tree.
class DiscServices : public os::PosixOsServices {
 public:
  explicit DiscServices(fs::path disc) : disc_(std::move(disc)) {}
  os::Result<std::string> OwnPath() override { return (disc_ / "Install").string(); }

 private:
  fs::path disc_;
};

void BM_SpawnDetached(benchmark::State& state) {
  const std::vector<std::string> arguments{"true"};
  for (auto _ : state) benchmark::DoNotOptimize(os::SpawnDetached(kProgram, arguments));
}

// The reference: the C library's spawn, waiting for the program to end.
void BM_PosixSpawnAndWait(benchmark::State& state) {
  char name[] = "true";
  char* argv[] = {name, nullptr};
  for (auto _ : state) {
    pid_t child = 0;
    posix_spawn(&child, kProgram, nullptr, nullptr, argv, environ);
    int status = 0;
    waitpid(child, &status, 0);
  }
}

void BM_OrvaneInstallClick(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "launcher-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path disc = pattern;
  fs::create_directories(disc / "INSTALL");
  fs::copy_file(kProgram, disc / "INSTALL/Setup.exe");
  const fs::path previous = fs::current_path();
  DiscServices services(disc);
  const texts::LaunchTexts texts;
  const launcher::WindowClasses classes({services, texts});
  launcher::TMainForm window(nullptr, {services, texts}, classes.Named("TMainForm"));
  for (auto _ : state) window.OrvaneInstallClick(&window);
  fs::current_path(previous);
  fs::remove_all(disc);
}

BENCHMARK(BM_SpawnDetached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PosixSpawnAndWait)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrvaneInstallClick)->Unit(benchmark::kMicrosecond);


}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter)) return 1;
  // A filtered run prints no ratios: their terms were not all measured.
  if (!reporter.HasAll({"BM_SpawnDetached", "BM_PosixSpawnAndWait", "BM_OrvaneInstallClick"})) return 0;

  const double spawn = reporter.At("BM_SpawnDetached");
  const double click = reporter.At("BM_OrvaneInstallClick");
  std::printf("\nstarting a detached program: %.0f us, %.2f x posix_spawn and wait\n", spawn / 1000,
              spawn / reporter.At("BM_PosixSpawnAndWait"));
  std::printf("a whole installer click: %.0f us, %.2f x the start alone\n", click / 1000,
              click / spawn);
  return 0;
}
