// Listens on a test desktop as a desktop shell would for start-up
// notification messages (_NET_STARTUP_INFO) and keeps them in order.
#pragma once

#include <map>
#include <string>
#include <vector>

typedef struct _XDisplay Display;

namespace e2e {

class StartupInfoRecorder {
 public:
  // Opens a connection of its own to `displayName` and starts listening.
  explicit StartupInfoRecorder(const std::string& displayName);
  ~StartupInfoRecorder();
  StartupInfoRecorder(const StartupInfoRecorder&) = delete;
  StartupInfoRecorder& operator=(const StartupInfoRecorder&) = delete;

  // Every whole message received so far, e.g. "remove: ID=abc".
  const std::vector<std::string>& Messages();
  // The window that sent each of those messages, in the same order: the
  // messages of one program come from one window of its own.
  const std::vector<unsigned long>& Senders() const { return senders_; }

 private:
  Display* display_ = nullptr;
  unsigned long begin_ = 0;  // Atom
  unsigned long more_ = 0;
  std::map<unsigned long, std::string> partial_;  // by sending window
  std::vector<std::string> messages_;
  std::vector<unsigned long> senders_;
};

}  // namespace e2e
