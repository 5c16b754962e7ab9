// A program started on a test desktop: its output captured, its end awaited.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;

// How long a test waits for anything that should happen "at once": these
// machines are shared and noisy, so it is generous.
inline constexpr std::chrono::milliseconds kPatience = 15s;

class Program {
 public:
  // Starts `path` with `args` and `environment` added to ours (NAME=value),
  // in the C locale unless `environment` names another.
  // Throws std::runtime_error when it cannot be started.
  Program(const std::string& path, const std::vector<std::string>& args,
          const std::vector<std::string>& environment);
  // Kills the program's process group (the program and what it started) and
  // reaps the program if it still runs.
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  pid_t Pid() const { return pid_; }

  // Everything the program wrote so far.
  const std::string& Stdout();
  const std::string& Stderr();
  // Waits until stdout holds `count` occurrences of the line `line`. False on timeout.
  bool WaitForLine(std::string_view line, int count = 1, std::chrono::milliseconds timeout = kPatience);
  // How often `line` appears as a whole line of stdout so far.
  int CountLines(std::string_view line);

  // Waits for the program to end; its wait status (see WIFEXITED), or nothing on timeout.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout = kPatience);
  bool Running();
  void Signal(int signal);

 private:
  // Reads what is available; waits up to `timeout` for more.
  void Drain(std::chrono::milliseconds timeout);

  pid_t pid_ = -1;
  int pidfd_ = -1;
  int stdout_ = -1;
  int stderr_ = -1;
  std::string out_;
  std::string err_;
  std::optional<int> status_;
};

}  // namespace e2e
