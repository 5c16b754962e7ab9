// How long creating the program's largest window from its descriptions takes,
// against the same window created bare (no descriptions) in the same run.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <cstdio>
#include <memory>
#include <string>

#include "launcher/CarriedFace.h"
#include "launcher/WindowClasses.h"
#include "os/RecordingOsServices.h"
#include "texts/LaunchTexts.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/FormClass.h"
#include "ui/descriptions/ClassRegistry.h"
#include "ui/descriptions/DescriptionLibrary.h"
#include "ui/descriptions/WindowDescriptions.h"
#include "ui/graphics/EmbeddedFace.h"
#include "ui/headless/HeadlessBackend.h"

namespace {

using ui::descriptions::DescriptionLibrary;

// The program's classes, as start-up registers them.
struct ProgramClasses {
  ProgramClasses() { launcher::RegisterLauncherClasses(registry, windows); }
  os::RecordingOsServices system;
  const texts::LaunchTexts texts;
  const launcher::WindowClasses windows{{system, texts}};
  ui::descriptions::ClassRegistry registry;
};

const ProgramClasses& Program() {
  static const ProgramClasses classes;
  return classes;
}

const ui::descriptions::ClassRegistry& Classes() { return Program().registry; }

// The texts the descriptions name, from the default catalogue.
ui::descriptions::CatalogueTexts Texts() {
  return [](std::string_view name) { return Program().texts.LoadText(name); };
}

// The registered form class whose window holds the most components.
const ui::TFormClass* LargestFormClass() {
  const ui::TFormClass* largest = nullptr;
  int mostComponents = -1;
  for (const ui::TFormClass* formClass : Classes().FormClasses()) {
    ui::HeadlessBackend backend;
    ui::TApplication application(backend);
    ui::descriptions::InstallWindowDescriptions(application, Classes(), Texts());
    const int components = application.CreateForm(*formClass)->ComponentCount();
    if (components > mostComponents) {
      mostComponents = components;
      largest = formClass;
    }
  }
  return largest;
}

const ui::TFormClass& Largest() {
  static const ui::TFormClass* largest = LargestFormClass();
  if (!largest) throw std::logic_error("no form class is registered");
  return *largest;
}

// Creates and frees the largest window; `install` decides how descriptions are read.
template <class Install>
void CreateRepeatedly(benchmark::State& state, Install install) {
  const ui::TFormClass& formClass = Largest();  // before this run's application: one at a time
  ui::HeadlessBackend backend;
  ui::TApplication application(backend);
  install(application);
  for (auto _ : state) {
    ui::TForm* form = application.CreateForm(formClass);
    benchmark::DoNotOptimize(form);
    delete form;
  }
  state.SetLabel(formClass.className);
}

// The reference: the window object and its native window, nothing described.
void BM_CreateBare(benchmark::State& state) {
  CreateRepeatedly(state, [](ui::TApplication&) {});
}

// What the program does: descriptions read once, applied at every creation.
void BM_CreateFromDescriptions(benchmark::State& state) {
  CreateRepeatedly(state, [](ui::TApplication& application) {
    ui::descriptions::InstallWindowDescriptions(application, Classes(), Texts());
  });
}

// The same with the descriptions parsed again for every window.
void BM_CreateFromDescriptionsParsingEachTime(benchmark::State& state) {
  const ui::TFormClass& formClass = Largest();
  ui::HeadlessBackend backend;
  ui::TApplication application(backend);
  for (auto _ : state) {
    ui::descriptions::InstallWindowDescriptions(application, Classes(), Texts(),
                                                std::make_shared<DescriptionLibrary>(Classes().Resources()));
    ui::TForm* form = application.CreateForm(formClass);
    benchmark::DoNotOptimize(form);
    delete form;
  }
}

BENCHMARK(BM_CreateBare);
BENCHMARK(BM_CreateFromDescriptions);
BENCHMARK(BM_CreateFromDescriptionsParsingEachTime);


}  // namespace

int main(int argc, char** argv) {
  ui::graphics::UseEmbeddedFace(launcher::CarriedFace());
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter)) return 1;

  // A filtered run prints no ratios: their terms were not all measured.
  if (!reporter.HasAll({"BM_CreateBare", "BM_CreateFromDescriptions", "BM_CreateFromDescriptionsParsingEachTime"}))
    return 0;
  const double bare = reporter.At("BM_CreateBare");
  const double described = reporter.At("BM_CreateFromDescriptions");
  const double parsing = reporter.At("BM_CreateFromDescriptionsParsingEachTime");
  std::printf("\n%s from its descriptions: %.1f us, %.1f x a bare window, %.1f %% of a millisecond\n",
              Largest().className.c_str(), described / 1000.0, described / bare, described / 1e4);
  std::printf("parsing the descriptions again each time: %.2f x reading them once\n", parsing / described);
  return 0;
}
