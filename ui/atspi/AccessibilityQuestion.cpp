// The asking thread and the back-end share the answer and a pipe: the
// thread writes the answer, then one byte; the back-end polls the pipe's
// other end. Both ends belong to what they share, so that neither side's
// going first leaves the other writing into a closed pipe.
#include "ui/atspi/AccessibilityQuestion.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace ui::atspi {

struct AccessibilityQuestion::Shared {
  HelperProcess helper;
  int readEnd = -1;
  int writeEnd = -1;
  std::mutex lock;
  DesktopAccessibility answer;  // under `lock`

  ~Shared() {
    if (readEnd >= 0) close(readEnd);
    if (writeEnd >= 0) close(writeEnd);
  }
};

std::unique_ptr<AccessibilityQuestion> AccessibilityQuestion::Ask() {
  if (!MayAskDesktop()) return nullptr;
  auto shared = std::make_shared<Shared>();
  int ends[2];
  // Close-on-exec: the programs we start must not hold the pipe.
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
  shared->readEnd = ends[0];
  shared->writeEnd = ends[1];
  try {
    std::thread([shared] {
      DesktopAccessibility answer = AskDesktop(shared->helper);
      {
        const std::lock_guard held(shared->lock);
        shared->answer = std::move(answer);
      }
      const char done = 1;
      while (write(shared->writeEnd, &done, 1) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    return nullptr;
  }
  return std::unique_ptr<AccessibilityQuestion>(new AccessibilityQuestion(std::move(shared)));
}

AccessibilityQuestion::AccessibilityQuestion(std::shared_ptr<Shared> shared)
    : shared_(std::move(shared)), overdueAt_(Clock::now() + kPatience) {}

AccessibilityQuestion::~AccessibilityQuestion() {
  // A helper still waiting for a silent bus must not outlive us.
  shared_->helper.Stop();
}

void AccessibilityQuestion::PrepareWait(std::vector<pollfd>& fds, int& timeoutMs) {
  prepared_ = !answered_;
  if (!prepared_) return;
  slot_ = fds.size();
  fds.push_back({shared_->readEnd, POLLIN, 0});
  if (toldOverdue_) return;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(overdueAt_ - Clock::now());
  const int wait = int(std::max<long long>(0, left.count()));
  if (timeoutMs < 0 || wait < timeoutMs) timeoutMs = wait;
}

std::optional<DesktopAccessibility> AccessibilityQuestion::FinishWait(const std::vector<pollfd>& fds) {
  if (!std::exchange(prepared_, false)) return std::nullopt;
  if (slot_ >= fds.size() || !(fds[slot_].revents & POLLIN)) {
    NoteWhenOverdue();
    return std::nullopt;
  }
  answered_ = true;
  const std::lock_guard held(shared_->lock);
  return std::move(shared_->answer);
}

void AccessibilityQuestion::NoteWhenOverdue() {
  if (toldOverdue_ || Clock::now() < overdueAt_) return;
  toldOverdue_ = true;
  std::fprintf(stderr,
               "%s: le bus de session ne répond pas à la question de l'accessibilité ; le programme "
               "continue sans elle\n",
               program_invocation_short_name);
}

}  // namespace ui::atspi
