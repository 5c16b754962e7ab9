// A private desktop for benchmarks that start windowed programs: Xvfb on the
// display it picks itself (-displayfd) and openbox as its window manager.
// Everything it starts, it stops, and only that.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class PrivateDesktop {
 public:
  // Throws std::runtime_error when the server or the window manager cannot start.
  PrivateDesktop();
  ~PrivateDesktop();
  PrivateDesktop(const PrivateDesktop&) = delete;
  PrivateDesktop& operator=(const PrivateDesktop&) = delete;

  const std::string& DisplayName() const { return displayName_; }  // ":N"

  // Starts `argv` on this desktop in a process group of its own.
  pid_t Start(const std::vector<std::string>& argv) const;
  // Ends a program that Start returned, and its group.
  static void Stop(pid_t pid);

 private:
  pid_t server_ = -1;
  pid_t windowManager_ = -1;
  std::string displayName_;
};
