/*
 * Runs a chain of helper calls inside the caller's poll loop. Each round takes PrepareWait, the
 * poll, then FinishWait on the same descriptors. A reply either yields the answer or starts the
 * next call, whose descriptor joins the following round.
 */
#include "ui/atspi/AccessibilityQuestion.h"

#include <cerrno>
#include <cstdio>
#include <utility>

namespace ui::atspi {

std::unique_ptr<AccessibilityQuestion> AccessibilityQuestion::Ask() {
  if (!AccessibilityStatus::MayAsk()) return nullptr;
  std::unique_ptr<AccessibilityQuestion> question(new AccessibilityQuestion());
  question->helper_ = HelperProcess::Call(question->status_.NextCall());
  if (!question->helper_) return nullptr;
  return question;
}

// One deadline spans the whole chain of calls; a follow-up call does not renew it.
AccessibilityQuestion::AccessibilityQuestion() : overdueAt_(Clock::now() + kPatience) {}

void AccessibilityQuestion::PrepareWait(std::vector<pollfd>& fds, int& timeoutMs) {
  prepared_ = helper_ != nullptr;
  if (!prepared_) return;
  slot_ = fds.size();
  fds.push_back({helper_->Output(), POLLIN, 0});
  // Once the notice is out, the passed deadline must not keep forcing a timeout of 0, which would
  // make the loop spin.
  if (toldOverdue_) return;
  // Rounded up, so 0.4 ms left waits 1 ms instead of polling with 0 until the deadline.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(overdueAt_ - Clock::now());
  const int wait = int(std::max<long long>(0, left.count()));
  if (timeoutMs < 0 || wait < timeoutMs) timeoutMs = wait;
}

std::optional<DesktopAccessibility> AccessibilityQuestion::FinishWait(const std::vector<pollfd>& fds) {
  if (!std::exchange(prepared_, false)) return std::nullopt;
  if (slot_ < fds.size() && fds[slot_].revents != 0) {
    // An empty outer optional leaves the helper in place for a later round.
    if (std::optional<std::optional<std::string>> reply = helper_->Read()) {
      helper_.reset();
      if (std::optional<DesktopAccessibility> answer = status_.Take(*reply)) return answer;
      helper_ = HelperProcess::Call(status_.NextCall());
      // A default answer ends the question; with helper_ null, later rounds add no descriptor.
      if (!helper_) return DesktopAccessibility{};
    }
  }
  NoteWhenOverdue();
  return std::nullopt;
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
