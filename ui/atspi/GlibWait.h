// GLib's default main context served from the back-end's poll: the
// toolkit's bridge attaches its D-Bus connections there, and nothing else
// runs it. Its descriptors join the back-end's, its time-outs shorten the
// wait, and what became ready is dispatched after it, on the same thread.
#pragma once

#include <glib.h>
#include <poll.h>

#include <vector>

namespace ui::atspi {

struct AtkLibrary;

class GlibWait {
 public:
  // Takes the default context for this thread.
  explicit GlibWait(const AtkLibrary& atk);
  GlibWait(const GlibWait&) = delete;
  GlibWait& operator=(const GlibWait&) = delete;

  void Prepare(std::vector<pollfd>& fds, int& timeoutMs);
  void Finish(const std::vector<pollfd>& fds);

 private:
  const AtkLibrary& atk_;
  GMainContext* context_;
  gint priority_ = 0;
  std::vector<GPollFD> polled_;  // the context's descriptors for this wait
  std::size_t first_ = 0;        // where they start among the back-end's
  bool prepared_ = false;
};

}  // namespace ui::atspi
