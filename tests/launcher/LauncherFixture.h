// Start-up of any edition on the headless back-end, acting through a
// recording stand-in for the operating system.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "launcher/Editions.h"
#include "launcher/Launcher.h"
#include "os/RecordingOsServices.h"
#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessBackend.h"

namespace launcher::testing {

class LauncherTest : public ::testing::Test {
 protected:
  // The windows speak `texts`: by default the catalogue the build chose.
  explicit LauncherTest(texts::LaunchTexts texts = {})
      : launcher(backend, system, "/media/cdrom/Install", std::move(texts)) {}

  ui::TForm& Start(TBuildEdition edition) {
    window = &launcher.Start(edition);
    window->Show();
    app.ProcessMessages();
    return *window;
  }

  ui::TControl& Control(const std::string& name) {
    auto* control = dynamic_cast<ui::TControl*>(window->FindComponent(name));
    if (!control) throw std::logic_error("no control " + name);
    return *control;
  }

  // Points at the middle of the control and clicks it.
  void ClickOn(const std::string& name) {
    const ui::TRect r = Control(name).BoundsRect();
    backend.MovePointer(*window, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    backend.Press();
    backend.Release();
    app.ProcessMessages();
  }

  void TearDown() override {
    if (HasFailure() && window) {
      const char* dir = std::getenv("LAUNCHER_TEST_ARTIFACTS");
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      ui::HeadlessBackend::SavePng(*window, std::string(dir ? dir : ".") + "/" + info->name() + ".png");
    }
  }

  os::RecordingOsServices system;
  ui::HeadlessBackend backend;
  Launcher launcher;
  ui::TApplication& app = launcher.App();
  ui::TForm* window = nullptr;
};

}  // namespace launcher::testing
