// One call of D-Bus's own dbus-send, in a process of its own, whose reply is
// read from a pipe as it comes, from the back-end's wait: the D-Bus library,
// a megabyte of pages, is never loaded here for a question whose answer is
// mostly no. A helper still running when it goes is stopped: one waiting for
// a silent bus must not outlive the program.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui::atspi {

class HelperProcess {
 public:
  // Starts dbus-send with `arguments` after its name and its own options;
  // null when it is not on the search path or cannot be started.
  static std::unique_ptr<HelperProcess> Call(const std::vector<std::string>& arguments);
  ~HelperProcess();
  HelperProcess(const HelperProcess&) = delete;
  HelperProcess& operator=(const HelperProcess&) = delete;

  // The descriptor to poll for the reply.
  int Output() const { return output_; }
  // Reads what came; once all has, the reply as dbus-send printed it, or
  // nothing for a failed call (empty optional inside), and the helper is over.
  std::optional<std::optional<std::string>> Read();

 private:
  HelperProcess(pid_t pid, int output) : pid_(pid), output_(output) {}

  pid_t pid_;
  int output_;
  std::string reply_;
};

}  // namespace ui::atspi
