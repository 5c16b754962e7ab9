// Draws launcher windows on the headless back-end and saves them as PNG files.
//   window-screenshot OUT.png [EDITION [HOT-SPOT [LANGUAGE]]]
//     one window, with one hot spot lit as if the pointer were on it (the
//     README's picture: the enterprise window, Trovel lit, in French);
//   window-screenshot --every-window DIR
//     every edition's window in every language the program carries, as
//     DIR/LANGUAGE/EDITION.png, so a translator sees what fits.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "launcher/CarriedFace.h"
#include "launcher/Editions.h"
#include "launcher/Launcher.h"
#include "os/RecordingOsServices.h"
#include "texts/LanguageChoice.h"
#include "texts/LaunchTexts.h"
#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/graphics/EmbeddedFace.h"
#include "ui/headless/HeadlessBackend.h"

namespace {

// The editions' names in the order of their ordinals, as the build reads
// them from the edition enumeration: "Base Enterprise ...".
std::vector<std::string> EditionNames() {
  std::istringstream names(LAUNCHER_EDITIONS);
  return {std::istream_iterator<std::string>(names), std::istream_iterator<std::string>()};
}

launcher::TBuildEdition EditionNamed(const std::string& name) {
  const std::vector<std::string> names = EditionNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (name == names[i]) return static_cast<launcher::TBuildEdition>(i);
  throw std::invalid_argument("unknown edition " + name + " (" + LAUNCHER_EDITIONS + ")");
}

// Draws `edition`'s window speaking `language` into `out`, with the hot spot
// `lit` under the pointer when the window has one of that name.
void DrawWindow(const std::string& out, launcher::TBuildEdition edition, const std::string& lit,
                const std::string& language) {
  os::RecordingOsServices system;
  ui::HeadlessBackend backend;
  launcher::Launcher launcher(backend, system, "Install", texts::LaunchTexts(language));
  ui::TForm& window = launcher.Start(edition);
  window.Show();
  if (auto* spot = dynamic_cast<ui::TControl*>(window.FindComponent(lit))) {
    const ui::TRect r = spot->BoundsRect();
    backend.MovePointer(window, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
  }
  launcher.App().ProcessMessages();
  if (!ui::HeadlessBackend::SavePng(window, out)) throw std::runtime_error("cannot write " + out);
}

void DrawEveryWindow(const std::filesystem::path& folder) {
  for (const std::string& language : texts::CarriedLanguages()) {
    std::filesystem::create_directories(folder / language);
    for (const std::string& edition : EditionNames()) {
      const std::filesystem::path out = folder / language / (edition + ".png");
      DrawWindow(out.string(), EditionNamed(edition), "", language);
      std::printf("%s\n", out.string().c_str());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  ui::graphics::UseEmbeddedFace(launcher::CarriedFace());
  const bool every = argc == 3 && std::string(argv[1]) == "--every-window";
  if (!every && (argc < 2 || argc > 5)) {
    std::fprintf(stderr,
                 "usage: window-screenshot OUT.png [EDITION [HOT-SPOT [LANGUAGE]]]\n"
                 "       window-screenshot --every-window DIR\n");
    return 2;
  }
  try {
    if (every) {
      DrawEveryWindow(argv[2]);
    } else {
      DrawWindow(argv[1], EditionNamed(argc > 2 ? argv[2] : "Enterprise"), argc > 3 ? argv[3] : "Trovel",
                 argc > 4 ? argv[4] : std::string(texts::kDefaultLanguage));
    }
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "window-screenshot: %s\n", error.what());
    return 1;
  }
}
