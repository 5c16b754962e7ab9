// Faults met in-process: the X server refusing a request, no X server at all,
// and one that takes the connection and never answers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/e2e/Desktop.h"
#include "ui/display/DisplayUnavailable.h"
#include "ui/x11/X11Backend.h"

#include <X11/Xlib.h>

namespace e2e {
namespace {

using ::testing::HasSubstr;

class X11FaultTest : public DesktopTest {};

TEST_F(X11FaultTest, ProtocolErrorIsReportedAndTheProgramGoesOn) {
  setenv("DISPLAY", desktop().DisplayName().c_str(), 1);
  ui::x11::X11Backend backend("fault-test");
  ::testing::internal::CaptureStderr();
  XMapWindow(backend.NativeDisplay(), 0x7FFFFFFF);  // no such window
  XSync(backend.NativeDisplay(), False);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(err, HasSubstr("erreur du protocole X"));
  EXPECT_THAT(err, HasSubstr("BadWindow"));
  // The connection still serves: a round trip answers.
  EXPECT_NE(XSync(backend.NativeDisplay(), False), 0);
  EXPECT_FALSE(backend.PollEvent().has_value());
}

TEST(X11BackendWithoutServer, SaysWhichDisplayItCouldNotOpen) {
  const char* saved = std::getenv("DISPLAY");
  const std::string previous = saved ? saved : "";
  unsetenv("DISPLAY");
  try {
    ui::x11::X11Backend backend("no-server");
    ADD_FAILURE() << "connected without a display";
  } catch (const ui::DisplayUnavailable& e) {
    EXPECT_EQ(e.Name(), "");
  }
  if (saved) setenv("DISPLAY", previous.c_str(), 1);
}

// A TCP "X server" on the loopback that lets clients connect (the kernel
// completes the handshake on the listening socket) and never says a word.
class SilentDisplay {
 public:
  SilentDisplay() {
    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) throw std::runtime_error("socket");
    for (int number = 40; number < 200; ++number) {
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      address.sin_port = htons(std::uint16_t(6000 + number));
      if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
          listen(socket_, 8) == 0) {
        name_ = "127.0.0.1:" + std::to_string(number);
        return;
      }
    }
    throw std::runtime_error("no free X display port on the loopback");
  }
  ~SilentDisplay() { close(socket_); }
  SilentDisplay(const SilentDisplay&) = delete;
  SilentDisplay& operator=(const SilentDisplay&) = delete;

  const std::string& Name() const { return name_; }

 private:
  int socket_ = -1;
  std::string name_;
};

TEST(X11BackendWithSilentServer, GivesUpWithOneFrenchLineAndStatusOne) {
  SilentDisplay silent;
  Program demo(X11_DEMO, {}, {"DISPLAY=" + silent.Name()});
  const std::optional<int> status = demo.WaitForExit(kPatience + 5s);
  ASSERT_TRUE(status) << "still waiting for a display that never answers";
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
  EXPECT_EQ(WEXITSTATUS(*status), 1);
  EXPECT_EQ(demo.Stderr(), "x11-demo: l'écran X \"" + silent.Name() +
                               "\" ne répond pas depuis 5 s ; abandon\n");
}

}  // namespace
}  // namespace e2e
