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

 private:
  Display* display_ = nullptr;
  unsigned long begin_ = 0;  // Atom
  unsigned long more_ = 0;
  std::map<unsigned long, std::string> partial_;  // by sending window
  std::vector<std::string> messages_;
};

}  // namespace e2e
