// Draws a launcher window on the headless back-end and saves it as a PNG, with
// one hot spot lit as if the pointer were on it: the README's picture.
// Usage: window-screenshot OUT.png [EDITION [HOT-SPOT]]
#include <cstdio>
#include <exception>
#include <string>

#include "launcher/Editions.h"
#include "launcher/Launcher.h"
#include "os/RecordingOsServices.h"
#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessBackend.h"

namespace {

launcher::TBuildEdition EditionNamed(const std::string& name) {
  const char* names[] = {"Base", "Enterprise", "Professional", "Standard", "Zarnex"};
  for (int i = 0; i < 5; ++i)
    if (name == names[i]) return static_cast<launcher::TBuildEdition>(i);
  throw std::invalid_argument("unknown edition " + name + " (Base, Enterprise, Professional, Standard, Zarnex)");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: window-screenshot OUT.png [EDITION [HOT-SPOT]]\n");
    return 2;
  }
  try {
    os::RecordingOsServices system;
    ui::HeadlessBackend backend;
    launcher::Launcher launcher(backend, system, "Install");
    ui::TApplication& app = launcher.App();
    ui::TForm& window = launcher.Start(EditionNamed(argc > 2 ? argv[2] : "Enterprise"));
    window.Show();
    if (auto* spot = dynamic_cast<ui::TControl*>(window.FindComponent(argc > 3 ? argv[3] : "Trovel"))) {
      const ui::TRect r = spot->BoundsRect();
      backend.MovePointer(window, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
    }
    app.ProcessMessages();
    if (!ui::HeadlessBackend::SavePng(window, argv[1])) {
      std::fprintf(stderr, "window-screenshot: cannot write %s\n", argv[1]);
      return 1;
    }
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "window-screenshot: %s\n", error.what());
    return 1;
  }
}
