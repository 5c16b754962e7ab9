#include "ui/atspi/HelperProcess.h"

#include <signal.h>

namespace ui::atspi {

void HelperProcess::Stop() {
  const std::lock_guard held(lock_);
  stopped_ = true;
  if (pid_ != 0) kill(pid_, SIGKILL);
}

bool HelperProcess::Running(pid_t pid) {
  const std::lock_guard held(lock_);
  pid_ = pid;
  return !stopped_;
}

}  // namespace ui::atspi
