// Every caption and label of every edition, in every catalogue, must fit the
// bounds its window description gives it when drawn by the real text engine in
// the face the program carries: a hot spot's caption within its width, each
// word of a wrapped label within the label's width and its lines within the
// label's height. A text that overflows loses its last letters or its last
// line; the window's geometry is fixed, so a translation must be made to fit.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "hotspot/HotSpot.h"
#include "resources/Resources.h"
#include "tests/launcher/LauncherFixture.h"
#include "texts/LanguageChoice.h"
#include "texts/LaunchTexts.h"
#include "texts/TextCatalog.h"
#include "ui/Canvas.h"
#include "ui/controls/Label.h"
#include "ui/graphics/TextEngine.h"

namespace launcher::testing {
namespace {

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = text.find_first_not_of(' ', pos);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    pos = end;
  }
  return words;
}

// The catalogue names whose text is `text`, for the report: a caption is
// found again by what it reads.
std::string KeysOf(std::string_view text, const texts::LaunchTexts& texts) {
  std::string keys;
  const auto catalogue = resources::FindText(texts.CatalogueName());
  for (const std::string& name : texts::TextNames(*catalogue, texts.CatalogueName())) {
    if (texts.LoadText(name) == text) keys += (keys.empty() ? "" : "/") + name;
  }
  return keys.empty() ? "(composed)" : keys;
}

// Each text of `window` that overflows its bounds, one line each.
std::string Overflows(ui::TForm& window, const texts::LaunchTexts& texts) {
  ui::graphics::TextEngine& engine = ui::graphics::PlatformTextEngine();
  std::ostringstream out;
  auto report = [&](const ui::TControl& control, std::string_view text, std::string_view what, int extent,
                    int bound) {
    out << "  " << control.Name() << " " << KeysOf(control.Caption(), texts) << ": \"" << text << "\" "
        << what << " by " << extent - bound << " px (" << extent << " against " << bound << ")\n";
  };
  for (ui::TControl* control : window.Controls()) {
    if (auto* spot = dynamic_cast<hotspot::THotSpot*>(control)) {
      const int right = spot->TextRect().Left + engine.Measure(spot->Font(), spot->Caption()).cx;
      if (right > spot->Width()) report(*spot, spot->Caption(), "is too wide", right, spot->Width());
    } else if (auto* label = dynamic_cast<ui::TLabel*>(control)) {
      if (!label->WordWrap()) {
        const int width = engine.Measure(label->Font(), label->Caption()).cx;
        if (width > label->Width()) report(*label, label->Caption(), "is too wide", width, label->Width());
        continue;
      }
      for (std::string_view word : Words(label->Caption())) {
        const int width = engine.Measure(label->Font(), word).cx;
        if (width > label->Width()) report(*label, word, "is too wide", width, label->Width());
      }
      ui::TRect box = ui::Bounds(0, 0, label->Width(), 0);
      const int height = label->Canvas().DrawText(label->Caption(), box, ui::DT_CALCRECT | ui::DT_WORDBREAK);
      if (height > label->Height()) report(*label, label->Caption(), "is too tall", height, label->Height());
    }
  }
  return out.str();
}

TEST(TextsFitTest, EveryCaptionAndLabelFitsItsBoundsInEveryEditionAndCatalogue) {
  const std::vector<std::string> languages = texts::CarriedLanguages();
  ASSERT_GT(languages.size(), 1u);
  for (const std::string& language : languages) {
    for (TBuildEdition edition : {TBuildEdition::ebBase, TBuildEdition::ebEnterprise,
                                  TBuildEdition::ebProfessional, TBuildEdition::ebStandard,
                                  TBuildEdition::ebZarnex}) {
      os::RecordingOsServices system;
      ui::HeadlessBackend backend;
      const texts::LaunchTexts texts(language);
      Launcher launcher(backend, system, "/media/cdrom/Install", texts);
      ui::TForm& window = launcher.Start(edition);
      window.Show();
      launcher.App().ProcessMessages();
      const std::string overflows = Overflows(window, texts);
      EXPECT_TRUE(overflows.empty()) << window.Name() << " in " << language << ":\n" << overflows;
    }
  }
}

}  // namespace
}  // namespace launcher::testing
