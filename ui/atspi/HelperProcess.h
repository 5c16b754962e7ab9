// The helper process a question runs, while one runs, so that whoever waits
// for the question can stop it: a helper blocked on a silent bus must not
// outlive the program.
#pragma once

#include <sys/types.h>

#include <mutex>

namespace ui::atspi {

class HelperProcess {
 public:
  // Stops the helper running now, if any, and every one after it.
  void Stop();
  // For the asking side: `pid` runs now (0: none, said before it is reaped,
  // so that its number cannot go to another process while it may be
  // stopped); false once stopped.
  bool Running(pid_t pid);

 private:
  std::mutex lock_;
  pid_t pid_ = 0;
  bool stopped_ = false;
};

}  // namespace ui::atspi
