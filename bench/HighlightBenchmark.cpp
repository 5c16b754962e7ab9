// What lighting a hot spot costs: the pointer moves onto one hot spot of the
// enterprise window and off again (each change drawn into the back buffer and
// presented at once), against repainting the whole window in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/RatioReporter.h"
#include "launcher/CarriedFace.h"
#include "launcher/Launcher.h"
#include "os/RecordingOsServices.h"
#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/graphics/EmbeddedFace.h"
#include "ui/headless/HeadlessBackend.h"

namespace {

// The enterprise window, shown on the headless back-end.
struct ShownWindow {
  ShownWindow() {
    window = &launcher.Start(launcher::TBuildEdition::ebEnterprise);
    window->Show();
    app.ProcessMessages();
  }
  void ForgetPresented() { ui::HeadlessBackend::WindowOf(*window)->ClearPresented(); }

  os::RecordingOsServices system;
  ui::HeadlessBackend backend;
  launcher::Launcher launcher{backend, system, "Install"};
  ui::TApplication& app = launcher.App();
  ui::TForm* window = nullptr;
};

// Two highlight changes per iteration: onto Trovel and off onto bare picture.
void BM_HighlightOnAndOff(benchmark::State& state) {
  ShownWindow shown;
  const ui::TRect trovel = dynamic_cast<ui::TControl&>(*shown.window->FindComponent("Trovel")).BoundsRect();
  for (auto _ : state) {
    shown.backend.MovePointer(*shown.window, trovel.Left + 20, trovel.Top + 10);
    shown.app.ProcessMessages();
    shown.backend.MovePointer(*shown.window, 600, 30);
    shown.app.ProcessMessages();
    shown.ForgetPresented();
  }
}

// The reference: the whole window repainted twice (picture, label, eight hot spots).
void BM_RepaintWholeWindowTwice(benchmark::State& state) {
  ShownWindow shown;
  for (auto _ : state) {
    for (int i = 0; i < 2; ++i) {
      shown.window->Invalidate();
      shown.app.ProcessMessages();
    }
    shown.ForgetPresented();
  }
}

BENCHMARK(BM_HighlightOnAndOff);
BENCHMARK(BM_RepaintWholeWindowTwice);

}  // namespace

int main(int argc, char** argv) {
  ui::graphics::UseEmbeddedFace(launcher::CarriedFace());
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter)) return 1;
  // A filtered run prints no ratios: their terms were not all measured.
  if (!reporter.HasAll({"BM_HighlightOnAndOff", "BM_RepaintWholeWindowTwice"})) return 0;

  const double highlight = reporter.At("BM_HighlightOnAndOff") / 2;
  const double repaint = reporter.At("BM_RepaintWholeWindowTwice") / 2;
  std::printf("\none highlight change: %.1f us; a full repaint: %.1f us; the change costs %.1f %% of a repaint\n",
              highlight / 1000.0, repaint / 1000.0, 100.0 * highlight / repaint);
  return 0;
}
