/*
 * Splits one turn of GLib's main context around a poll made elsewhere. Prepare remembers the
 * priority, the descriptors and their starting place in the shared list, and Finish uses these to
 * return the results and dispatch.
 */
#include "ui/atspi/GlibWait.h"

#include "ui/atspi/AtkLibrary.h"

namespace ui::atspi {

GlibWait::GlibWait(const AtkLibrary& atk) : atk_(atk), context_(atk.g_main_context_default()) {
  atk_.g_main_context_acquire(context_);
}

void GlibWait::Prepare(std::vector<pollfd>& fds, int& timeoutMs) {
  atk_.g_main_context_prepare(context_, &priority_);
  gint timeout = -1;
  polled_.resize(8);
  for (;;) {
    // The query returns how many descriptors it needs, even beyond the room given. If 11 are
    // needed, the first pass with 8 grows the list and the second fills it.
    const gint needed =
        atk_.g_main_context_query(context_, priority_, &timeout, polled_.data(), gint(polled_.size()));
    if (std::size_t(needed) <= polled_.size()) {
      polled_.resize(std::size_t(needed));
      break;
    }
    polled_.resize(std::size_t(needed));
  }
  first_ = fds.size();
  for (const GPollFD& fd : polled_) fds.push_back({fd.fd, short(fd.events), 0});
  // The shorter limit wins, with -1 meaning none: 200 against -1 gives 200, against 50 leaves 50.
  if (timeout >= 0 && (timeoutMs < 0 || timeout < timeoutMs)) timeoutMs = timeout;
  prepared_ = true;
}

void GlibWait::Finish(const std::vector<pollfd>& fds) {
  if (!prepared_) return;
  prepared_ = false;
  for (std::size_t i = 0; i < polled_.size() && first_ + i < fds.size(); ++i)
    polled_[i].revents = gushort(fds[first_ + i].revents);
  if (atk_.g_main_context_check(context_, priority_, polled_.data(), gint(polled_.size())))
    atk_.g_main_context_dispatch(context_);
}

}  // namespace ui::atspi
