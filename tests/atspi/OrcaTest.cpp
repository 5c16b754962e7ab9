// The enterprise launcher with a real screen reader: Orca, speaking through
// speech-dispatcher and espeak-ng, on the test's private session bus. The
// test reads what Orca says from its debug log, one line per utterance, as
// a blind user would hear it with the keys alone.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/e2e/Desktop.h"
#include "tests/launcher-e2e/DiscCopy.h"

namespace {

using namespace std::chrono_literals;
using launcher_e2e::Associations;
using launcher_e2e::DiscCopy;

// What the launcher shows in one language, as Orca speaks it (its own words,
// "frame", "push button", "alert", in English: Orca runs in the C locale).
struct Language {
  const char* name;
  const char* variable;  // LANGUAGE for the launcher
  const char* caption;
  const char* purpose;
  const char* trovelHint;
  const char* fileNotFound;
};

constexpr Language kLanguages[] = {
    {"French", "fr", "Orvane Lanceur d'installation de la Suite Entreprise",
     "Sélectionnez un produit à installer", "Outil de contrôle de source Quennel", "Fichier introuvable"},
    {"English", "en", "Orvane Enterprise Suite Setup Launcher", "Select a product to install",
     "Quennel source control tool", "File not found"},
};

class OrcaTest : public e2e::DesktopTest, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    e2e::DesktopTest::SetUp();
    // Speech goes through espeak-ng into ALSA's null device: heard by nobody,
    // it runs all the same, as it would for a user.
    std::filesystem::create_directories(home_ + "/.config/speech-dispatcher");
    std::ofstream(home_ + "/.asoundrc") << "pcm.!default { type null }\n";
    std::ofstream(home_ + "/.config/speech-dispatcher/speechd.conf")
        << "AudioOutputMethod \"alsa\"\nDefaultModule espeak-ng\n";
    const std::vector<std::string> environment{"HOME=" + home_, "LANG=C", "LANGUAGE=", "LC_ALL="};
    speech_ = &desktop().Start("speech-dispatcher",
                               {"--run-single", "--timeout", "0", "--log-level", "1", "--log-dir", scratch_},
                               environment);
    // Orca would start one of its own if it came before this one listens.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(runtime, nullptr) << "the test runs with a runtime folder of its own";
    const std::string socket = std::string(runtime) + "/speech-dispatcher/speechd.sock";
    ASSERT_TRUE(desktop().WaitUntil([&] {
      DrainSpeech();
      return std::filesystem::exists(socket);
    })) << speech_->Stderr();
    e2e::Program& status = desktop().Start(SCREEN_READER, {"accessibility", "on"});
    ASSERT_TRUE(status.WaitForExit().has_value());
    orca_ = &desktop().Start(SYSTEM_PYTHON, {ORCA_LINE_DEBUG, log_, "--disable", "braille"}, environment);
    ASSERT_TRUE(WaitToHear("Screen reader on.")) << orca_->Stderr();
  }

  void TearDown() override {
    // Orca ends cleanly on SIGTERM, the launcher first: it would speak of it.
    if (launcher_) launcher_->Signal(SIGKILL);
    if (orca_) {
      orca_->Signal(SIGTERM);
      orca_->WaitForExit(10s);
    }
    if (speech_) speech_->Signal(SIGTERM);
    // A failed test keeps Orca's log beside its screenshot.
    const char* artifacts = std::getenv("LAUNCHER_TEST_ARTIFACTS");
    if (HasFailure() && artifacts) {
      std::filesystem::create_directories(artifacts);
      std::filesystem::copy_file(log_, std::string(artifacts) + "/orca-debug-" + GetParam().name + ".txt",
                                 std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::remove_all(scratch_);
    e2e::DesktopTest::TearDown();
  }

  // Starts the launcher from a copy of the demo disc that lacks Trovel's folder.
  void StartLauncher(const Language& language) {
    disc_.emplace(DEMO_DISC, INSTALL_ENTERPRISE, Associations::HtmlAndText);
    std::filesystem::remove_all(disc_->Path("Trovel"));
    std::vector<std::string> environment = disc_->Environment();
    environment.push_back(std::string("LANGUAGE=") + language.variable);
    launcher_ = &desktop().Start("env", {"-C", disc_->Elsewhere(), disc_->Launcher()}, environment);
    const std::optional<e2e::WindowId> window = desktop().WaitForWindow(launcher_->Pid());
    ASSERT_TRUE(window) << launcher_->Stderr();
    // The window manager gives a new window the keyboard, and the window
    // tells screen readers so.
    ASSERT_TRUE(desktop().WaitUntil([&] { return desktop().FocusedWindow() == window; }));
  }

  static std::string MakeScratch() {
    std::string name = std::filesystem::temp_directory_path() / "orca-test-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("no scratch folder for Orca");
    return name;
  }

  // speech-dispatcher talks on its standard error whatever its log level:
  // read, it never blocks on a full pipe.
  void DrainSpeech() {
    if (speech_) speech_->Stderr();
  }

  // Each utterance of Orca so far, in order.
  std::vector<std::string> Spoken() const {
    std::ifstream log(log_);
    std::vector<std::string> spoken;
    const std::string mark = "SPEECH OUTPUT: '";
    for (std::string line; std::getline(log, line);) {
      const std::size_t at = line.find(mark);
      if (at == std::string::npos) continue;
      // 'text'{'established': False}, or 'text' {...} after a key's name.
      const std::size_t from = at + mark.size();
      std::string text = line.substr(from, line.rfind("{'") - from);
      while (!text.empty() && text.back() == ' ') text.pop_back();
      if (!text.empty() && text.back() == '\'') text.pop_back();
      spoken.push_back(text);
    }
    return spoken;
  }

  // Waits until Orca has said `utterance` after the first `after` utterances.
  bool WaitToHear(const std::string& utterance, std::size_t after = 0,
                  std::chrono::milliseconds timeout = e2e::kPatience) {
    return desktop().WaitUntil(
        [&] {
          DrainSpeech();
          const std::vector<std::string> spoken = Spoken();
          return std::find(spoken.begin() + std::ptrdiff_t(std::min(after, spoken.size())), spoken.end(),
                           utterance) != spoken.end();
        },
        timeout);
  }

  // Whether an utterance after the first `after` begins with `start`.
  bool HeardSince(std::size_t after, const std::string& start) {
    DrainSpeech();
    const std::vector<std::string> spoken = Spoken();
    return std::any_of(spoken.begin() + std::ptrdiff_t(std::min(after, spoken.size())), spoken.end(),
                       [&](const std::string& utterance) { return utterance.starts_with(start); });
  }

  std::string Heard() const {
    std::string all;
    for (const std::string& utterance : Spoken()) all += "  " + utterance + "\n";
    return all;
  }

  const std::string scratch_ = MakeScratch();
  const std::string home_ = scratch_ + "/home";
  const std::string log_ = scratch_ + "/orca-debug.txt";
  std::optional<DiscCopy> disc_;
  e2e::Program* speech_ = nullptr;
  e2e::Program* orca_ = nullptr;
  e2e::Program* launcher_ = nullptr;
};

TEST_P(OrcaTest, SpeaksTheWindowItsChoicesWhereAmIAndTheErrorBox) {
  const Language& language = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLauncher(language));
  // Opening: the title, what the window is for, the focused first choice.
  ASSERT_TRUE(WaitToHear("Orvane push button.")) << Heard();
  EXPECT_TRUE(WaitToHear(std::string(language.caption) + " frame.")) << Heard();
  EXPECT_TRUE(WaitToHear(std::string(language.purpose) + ".")) << Heard();

  // The first Tab lights the focused choice; the second moves on, and Orca
  // echoes each key it heard.
  desktop().Key("Tab");
  ASSERT_TRUE(WaitToHear("tab ")) << Heard();
  std::size_t said = Spoken().size();
  desktop().Key("Tab");
  ASSERT_TRUE(WaitToHear("Trovel push button.", said)) << Heard();
  EXPECT_TRUE(WaitToHear(std::string(language.trovelHint) + ".", said)) << Heard();

  // Where Am I (the keypad's Enter) is Orca's: the launcher must not take it
  // for Return, which would open the error box of Trovel's missing folder.
  said = Spoken().size();
  desktop().Key("KP_Enter");
  ASSERT_TRUE(desktop().WaitUntil([&] { return HeardSince(said, "Trovel push button"); })) << Heard();
  EXPECT_FALSE(WaitToHear("alert Install.", said, 1s)) << Heard();

  said = Spoken().size();
  desktop().Key("Return");
  ASSERT_TRUE(WaitToHear("OK push button.", said)) << Heard();
  EXPECT_TRUE(WaitToHear("alert Install.", said)) << Heard();
  EXPECT_TRUE(WaitToHear(std::string(language.fileNotFound) + ".", said)) << Heard();

  // Return closes the box; the window is active again, its choice with it.
  said = Spoken().size();
  desktop().Key("Return");
  ASSERT_TRUE(WaitToHear(std::string(language.caption) + " frame.", said)) << Heard();
  EXPECT_TRUE(WaitToHear("Trovel push button.", said)) << Heard();
  EXPECT_TRUE(launcher_->Running());
}

INSTANTIATE_TEST_SUITE_P(Languages, OrcaTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
