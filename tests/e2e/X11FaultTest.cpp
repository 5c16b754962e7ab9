// Faults met in-process: the X server refusing a request, and no X server at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "tests/e2e/Desktop.h"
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
  EXPECT_THAT(err, HasSubstr("X protocol error"));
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
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("cannot open the X display"));
  }
  if (saved) setenv("DISPLAY", previous.c_str(), 1);
}

}  // namespace
}  // namespace e2e
