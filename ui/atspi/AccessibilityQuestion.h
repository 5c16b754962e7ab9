// The desktop's accessibility status, asked so that no bus, however slow or
// silent, holds the window back: the back-end asks once its main window is
// on its way to the screen and goes on drawing it; each call's helper
// process joins the back-end's wait with the descriptor its reply comes on.
// A question unanswered after kPatience is said so on stderr, once, and the
// program goes on without accessibility; should the answer come later, it
// is taken as it comes.
#pragma once

#include <poll.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "ui/atspi/AccessibilityStatus.h"
#include "ui/atspi/HelperProcess.h"

namespace ui::atspi {

class AccessibilityQuestion {
 public:
  static constexpr std::chrono::milliseconds kPatience{200};

  // Starts asking; null when there is nothing to ask
  // (AccessibilityStatus::MayAsk) or nothing to ask with.
  static std::unique_ptr<AccessibilityQuestion> Ask();
  AccessibilityQuestion(const AccessibilityQuestion&) = delete;
  AccessibilityQuestion& operator=(const AccessibilityQuestion&) = delete;

  // The back-end's wait: before it, the question adds its descriptor to
  // `fds` and shortens `timeoutMs` (-1: no limit) to its patience; after it,
  // given the same descriptors with their results, the answer once it has
  // come, and then only once.
  void PrepareWait(std::vector<pollfd>& fds, int& timeoutMs);
  std::optional<DesktopAccessibility> FinishWait(const std::vector<pollfd>& fds);

 private:
  using Clock = std::chrono::steady_clock;

  AccessibilityQuestion();
  // Says once that the desktop has not answered in time.
  void NoteWhenOverdue();

  AccessibilityStatus status_;
  std::unique_ptr<HelperProcess> helper_;  // the call under way
  Clock::time_point overdueAt_;
  bool toldOverdue_ = false;
  std::size_t slot_ = 0;  // the descriptor's place among the back-end's
  bool prepared_ = false;
};

}  // namespace ui::atspi
