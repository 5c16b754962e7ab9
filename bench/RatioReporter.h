// Runs a program's benchmarks and keeps each one's time per iteration, so the
// program can print ratios between runs measured side by side.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      nanoseconds_[run.benchmark_name()] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
  }
  // Whether every named benchmark ran (a filtered run may leave some out).
  bool HasAll(std::initializer_list<const char*> names) const {
    for (const char* name : names)
      if (!nanoseconds_.contains(name)) return false;
    return true;
  }
  // Nanoseconds per iteration of the benchmark called `name`.
  double At(const std::string& name) const { return nanoseconds_.at(name); }

 private:
  std::map<std::string, double> nanoseconds_;
};

// Runs the benchmarks that the command line selects into `reporter`; false
// when the command line has arguments the library does not know.
inline bool RunBenchmarks(int argc, char** argv, RatioReporter& reporter) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return true;
}
