// The launch actions against the recording stand-in: which folder is entered,
// what is started, and when the fall-backs are taken.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "launcher/LaunchActions.h"
#include "os/InOutError.h"
#include "os/NoProgramError.h"
#include "os/RecordingOsServices.h"
#include "tests/actions/BareWindow.h"

namespace {

using Calls = std::vector<std::string>;
using Action = std::function<void(os::OsServices&)>;
using launcher::TPROForm;
using launcher::testing::BareWindow;

// The recording shows this as owner=7, so a test can see that the window handle given to the
// action reached the service.
constexpr os::OwnerWindow kOwner = 7;

// One set of texts, built on first use and kept until the program ends, so the reference stays
// valid for the registration click, which gets no texts from a window.
const texts::LaunchTexts& Texts() {
  static const texts::LaunchTexts texts;
  return texts;
}

// A click handler of a bare window over the services given.
Action Handler(void (TPROForm::*handler)(ui::TObject*)) {
  // Keeps only the member pointer. The window is built anew at each call over the caller's
  // services, so whatever lasts from one click to the next lasts in those services, not in a
  // window.
  return [handler](os::OsServices& os) {
    BareWindow window(os);
    ((*window).*handler)(&*window);
  };
}

// Each click by the name of its hot spot. The registration document is opened
// on behalf of a window with a handle of its own.
const std::map<std::string, Action>& Clicks() {
  // The tests look clicks up with at(), which throws on a name that is not here, so a misspelt hot
  // spot fails its test instead of passing unseen.
  static const std::map<std::string, Action> clicks{
      {"Orvane", Handler(&TPROForm::OrvaneInstallClick)},
      {"Trovel", Handler(&TPROForm::TrovelInstallClick)},
      {"Ferrox", Handler(&TPROForm::NTFerroxClick)},
      {"LocalFerrox", Handler(&TPROForm::LocalFerroxClick)},
      {"RemDebug", Handler(&TPROForm::RDBugInstallClick)},
      {"ISX", Handler(&TPROForm::ISXInstallClick)},
      {"Browse", Handler(&TPROForm::BrowseCDClick)},
      {"Register", [](os::OsServices& os) { launcher::OpenRegistration(os, Texts(), kOwner); }},
  };
  // Built once and shared by the tests. That is sound because an action holds no services or
  // window of its own: it gets the services as its argument.
  return clicks;
}

// Services with the launcher at `ownPath`. The mount points nest on purpose:
// "/media/cdrom/CD1/Install" lies under both "/" and "/media/cdrom", and browsing from it must
// give "/media/cdrom", the innermost one. On Windows the expected drive comes from the path
// itself, as in "D:\CD1\Install.exe" giving "D:\".
os::RecordingOsServices At(os::PathStyle style, const std::string& ownPath) {
  os::RecordingOsServices os;
  os.style = style;
  os.ownPath = ownPath;
  os.mountPoints = {"/", "/media/cdrom", "/media/me/ORVANE CD"};
  return os;
}

// `calls` is the whole recording the click must leave, in order, so an extra call fails the test
// as much as a wrong one.
struct Click {
  const char* hotSpot;
  Calls calls;
};

// `clicks` need not name each hot spot: the first location goes through them all, the later ones
// take those whose paths are worth checking there.
struct Location {
  os::PathStyle style;
  const char* ownPath;
  std::vector<Click> clicks;
};

// clang-format off
const Location kLocations[] = {
    {os::PathStyle::Windows, "D:\\Install.exe", {
        {"Orvane", {R"(cd "D:\INSTALL")", R"(start "D:\INSTALL\Setup.exe" show=1 feedback=on)"}},
        {"Trovel", {R"(cd "D:\Trovel")", R"(start "D:\Trovel\trovel.exe" show=1 feedback=on)"}},
        {"Ferrox", {R"(cd "D:\Ferrox5\Ferrox")",
                    R"(start "D:\Ferrox5\Ferrox\Setup.exe" show=1 feedback=on)"}},
        {"LocalFerrox", {R"(cd "D:\Ferrox5\Ferrox")",
                         R"(start "D:\Ferrox5\Ferrox\Setup.exe" show=1 feedback=on)"}},
        {"RemDebug", {R"(cd "D:\RDebug")", R"(start "D:\RDebug\Setup.exe" show=1 feedback=on)"}},
        {"ISX", {R"(cd "D:\ISXPRESS")", R"(start "D:\ISXPRESS\Setupex.exe" show=1 feedback=on)"}},
        {"Browse", {R"(run ["Explorer" "D:\"] show=3)"}},
        {"Register", {R"(open "D:\Register.HTM" show=3 owner=7)"}}}},
    // In a sub-folder: installers and document below it, browsing the whole drive.
    {os::PathStyle::Windows, "D:\\CD1\\Install.exe", {
        {"RemDebug", {R"(cd "D:\CD1\RDebug")",
                      R"(start "D:\CD1\RDebug\Setup.exe" show=1 feedback=on)"}},
        {"Register", {R"(open "D:\CD1\Register.HTM" show=3 owner=7)"}},
        {"Browse", {R"(run ["Explorer" "D:\"] show=3)"}}}},
    {os::PathStyle::Windows, "\\\\SRV\\CD\\Install.exe", {
        {"Orvane", {R"(cd "\\SRV\CD\INSTALL")",
                    R"(start "\\SRV\CD\INSTALL\Setup.exe" show=1 feedback=on)"}},
        {"Browse", {R"(run ["Explorer" "\\SRV\CD"] show=3)"}}}},
    // The same on Linux, where the drive is the disc's mount point.
    {os::PathStyle::Posix, "/media/cdrom/Install", {
        {"Orvane", {R"(cd "/media/cdrom/INSTALL")",
                    R"(start "/media/cdrom/INSTALL/Setup.exe" show=1 feedback=on)"}},
        {"Ferrox", {R"(cd "/media/cdrom/Ferrox5/Ferrox")",
                    R"(start "/media/cdrom/Ferrox5/Ferrox/Setup.exe" show=1 feedback=on)"}},
        {"ISX", {R"(cd "/media/cdrom/ISXPRESS")",
                 R"(start "/media/cdrom/ISXPRESS/Setupex.exe" show=1 feedback=on)"}},
        {"Browse", {R"(run ["xdg-open" "/media/cdrom"] show=3)"}},
        {"Register", {R"(open "/media/cdrom/Register.HTM" show=3 owner=7)"}}}},
    {os::PathStyle::Posix, "/media/cdrom/CD1/Install", {
        {"RemDebug", {R"(cd "/media/cdrom/CD1/RDebug")",
                      R"(start "/media/cdrom/CD1/RDebug/Setup.exe" show=1 feedback=on)"}},
        {"Register", {R"(open "/media/cdrom/CD1/Register.HTM" show=3 owner=7)"}},
        {"Browse", {R"(run ["xdg-open" "/media/cdrom"] show=3)"}}}},
    {os::PathStyle::Posix, "/media/me/ORVANE CD/Install", {
        {"Browse", {R"(run ["xdg-open" "/media/me/ORVANE CD"] show=3)"}}}},
};
// clang-format on

TEST(LaunchActions, PathsComeFromTheLauncherLocation) {
  for (const Location& location : kLocations) {
    for (const Click& click : location.clicks) {
      // New services for each click: the recording adds up, and calls of an earlier click would
      // spoil the comparison.
      os::RecordingOsServices os = At(location.style, location.ownPath);
      Clicks().at(click.hotSpot)(os);
      EXPECT_EQ(os.calls, click.calls) << click.hotSpot << " from " << location.ownPath;
    }
  }
}

// A system whose mount table cannot be read: only browsing needs it.
class WithoutMountTable : public os::RecordingOsServices {
 public:
  // Fails for any path. The tests must create this class itself, not go through At, which returns
  // the plain recorder without this override.
  os::Result<std::string> MountPointOf(const std::string&) override {
    return os::SystemError{os::kFileNotFound, os::FailureCause::Unspecified, "no mount table"};
  }
};

// Runs every click with the mount lookup failing. The lookup's error must come out of browsing as
// an exception, while the other clicks never meet it.
TEST(LaunchActions, OnlyBrowsingReadsTheMountTable) {
  for (const auto& [hotSpot, click] : Clicks()) {
    WithoutMountTable os;
    if (hotSpot == "Browse") {
      EXPECT_THROW(click(os), os::SystemFailure);
    } else {
      EXPECT_NO_THROW(click(os)) << hotSpot;
      // Not throwing is not enough: a handler that did nothing would pass too. A recorded call
      // shows that the action got as far as the system.
      EXPECT_FALSE(os.calls.empty()) << hotSpot;
    }
  }
}

// The first two codes have a wording of their own; the third has none and is reported by its
// number, 21.
TEST(LaunchActions, AFolderThatCannotBeEnteredIsReportedAndNothingStarts) {
  struct Case {
    int error;
    const char* message;
  };
  // Each element spells out Case because a range-for over a braced list has to deduce one element
  // type from it.
  for (const Case c :
       {Case{os::kFileNotFound, "Fichier introuvable"}, Case{os::kAccessDenied, "Accès au fichier refusé"},
        Case{os::kDeviceNotReady, "Erreur E/S 21"}}) {
    os::RecordingOsServices os = At(os::PathStyle::Posix, "/media/cdrom/Install");
    os.currentDirectory = "/home/me";
    // Only this folder refuses entry, keyed by the full path that the action builds from the
    // launcher's folder and "RDebug".
    os.folderErrors["/media/cdrom/RDebug"] = c.error;
    try {
      Clicks().at("RemDebug")(os);
      // Reached only when the click did not throw. It marks the test as failed but lets the loop
      // go on to the remaining codes.
      ADD_FAILURE() << "no error for code " << c.error;
    } catch (const os::EInOutError& error) {
      EXPECT_STREQ(error.what(), c.message);
      EXPECT_EQ(error.ErrorCode(), c.error);
    }
    // The refused attempt is recorded too, so this one entry proves both that entering was tried
    // and that no start followed.
    EXPECT_EQ(os.calls, Calls{R"(cd "/media/cdrom/RDebug")"});
    EXPECT_EQ(os.currentDirectory, "/home/me");
  }
}

TEST(LaunchActions, AProgramThatCannotStartIsReportedWithWhyAndItsFolderStaysCurrent) {
  struct Case {
    os::SystemError failure;
    const char* message;
  };
  // Sets the system's own words, which the plain braced errors below leave out.
  const auto worded = [](int code, const char* systemMessage) {
    os::SystemError error(code);
    error.systemMessage = systemMessage;
    return error;
  };
  // A message is built from up to two parts. First comes the table's wording, or "Erreur E/S" and
  // the number for a code outside it; then the sentence for the cause, if one is given. Code 193
  // with NotAProgram thus gives "Erreur E/S 193. Ce fichier n'est pas un programme", while code
  // 206 without a cause gives the number alone.
  const Case cases[] = {
      // The system's words follow the number of a code outside the table,
      // and never replace the table's message.
      {worded(os::kDirectoryNameInvalid, "Nom de répertoire non valide"),
       "Erreur E/S 267. Nom de répertoire non valide"},
      {worded(os::kFileNotFound, "Le fichier spécifié est introuvable"), "Fichier introuvable"},
      {{os::kFileNotFound}, "Fichier introuvable"},
      {{os::kAccessDenied, os::FailureCause::NotExecutable},
       "Accès au fichier refusé. Ce fichier n'a pas le droit d'être exécuté"},
      {{os::kAccessDenied, os::FailureCause::MountForbidsPrograms},
       "Accès au fichier refusé. Le disque est monté sans le droit d'exécuter des programmes"},
      {{os::kBadExeFormat, os::FailureCause::NotAProgram},
       "Erreur E/S 193. Ce fichier n'est pas un programme"},
      {{os::kFileNameTooLong}, "Erreur E/S 206"},
      {{os::kInvalidName, os::FailureCause::NameWineCannotCarry},
       "Erreur E/S 123. Wine ne peut pas lancer un programme Windows depuis un dossier dont le chemin "
       "contient \", \\, *, ?, <, >, | ou un saut de ligne. Copiez le disque dans un autre dossier, ou "
       "utilisez-le sous Windows"},
  };
  for (const Case& c : cases) {
    os::RecordingOsServices os = At(os::PathStyle::Posix, "/media/cdrom/Install");
    // Entering the folder still succeeds; only the start after it fails.
    os.startFailure = c.failure;
    try {
      Clicks().at("ISX")(os);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const os::EInOutError& error) {
      EXPECT_STREQ(error.what(), c.message);
      // The exception keeps the system's number even where the message shows only words.
      EXPECT_EQ(error.ErrorCode(), c.failure.code);
    }
    // The folder is entered before the start is tried, and a failed start does not bring the
    // former one back.
    EXPECT_EQ(os.currentDirectory, "/media/cdrom/ISXPRESS");
  }
}

TEST(LaunchActions, TheEnteredFolderStaysCurrentThroughOtherActions) {
  // One recorder serves all three clicks, as the current directory under test is kept in it.
  os::RecordingOsServices os = At(os::PathStyle::Posix, "/media/cdrom/Install");
  Clicks().at("ISX")(os);
  EXPECT_EQ(os.currentDirectory, "/media/cdrom/ISXPRESS");
  // Browsing and the document do not change or restore it.
  Clicks().at("Browse")(os);
  Clicks().at("Register")(os);
  EXPECT_EQ(os.currentDirectory, "/media/cdrom/ISXPRESS");
}

TEST(LaunchActions, EachClickStartsAnotherInstance) {
  os::RecordingOsServices os = At(os::PathStyle::Posix, "/media/cdrom/Install");
  // Both clicks go to the same window, unlike those made through Clicks(), so a window that
  // remembered its first launch and refused a second would be caught.
  BareWindow window(os);
  window->OrvaneInstallClick(&*window);
  window->OrvaneInstallClick(&*window);
  const std::string start = R"(start "/media/cdrom/INSTALL/Setup.exe" show=1 feedback=on)";
  const std::string enter = R"(cd "/media/cdrom/INSTALL")";
  // The second click enters the folder again rather than relying on the first having done so.
  EXPECT_EQ(os.calls, (Calls{enter, start, enter, start}));
}

TEST(LaunchActions, ACommandLineIsPassedOnWhenGiven) {
  os::RecordingOsServices os = At(os::PathStyle::Posix, "/media/cdrom/Install");
  // The temporary window lives until the end of this statement, which is long enough because the
  // call is recorded in `os`, declared before it.
  BareWindow(os)->LaunchFromCD("INSTALL", "Setup.exe", std::vector<std::string>{"Setup.exe", "/s"});
  // Only the last call matters here. The bracketed list appears because arguments were given; the
  // clicks above, which give none, record a start without it.
  EXPECT_EQ(os.calls.back(),
            R"(start "/media/cdrom/INSTALL/Setup.exe" ["Setup.exe" "/s"] show=1 feedback=on)");
}

using Failures = std::map<std::string, os::SystemError>;

// `failures` is keyed by program name, and a program not named there starts. `reportsNoProgram`
// tells whether the click must end in NoProgramError.
struct BrowseCase {
  const char* name;
  os::PathStyle style;
  Failures failures;
  Calls calls;
  bool reportsNoProgram;
};

// Only kFileNotFound moves the search on to the next program. Any other failure means the program
// is there, and ends the search without an exception.
TEST(LaunchActions, BrowsingFallsBackToAFileManagerOnlyWhenTheExplorerIsMissing) {
  const std::string xdgOpen = R"(run ["xdg-open" "/media/cdrom"] show=3)";
  // For "thunar" this gives run ["thunar" "/media/cdrom"] show=3: each manager gets the same
  // folder and show mode as xdg-open.
  const auto manager = [](const char* name) {
    return std::string("run [\"") + name + R"(" "/media/cdrom"] show=3)";
  };
  const os::SystemError missing{os::kFileNotFound};
  // The expected calls fix the order of the search as well as its end. With pcmanfm missing and
  // thunar not listed as failing, the recording stops at thunar; with all of them missing it holds
  // seven runs, xdg-open and six managers, before the error. On Windows the only fall-back is
  // Winfile, run without a folder.
  const BrowseCase cases[] = {
      {"explorer fails otherwise",
       os::PathStyle::Posix,
       {{"xdg-open", {os::kAccessDenied}}},
       {xdgOpen},
       false},
      {"first file manager present",
       os::PathStyle::Posix,
       {{"xdg-open", missing}, {"pcmanfm", missing}},
       {xdgOpen, manager("pcmanfm"), manager("thunar")},
       false},
      {"a present file manager that fails ends the search",
       os::PathStyle::Posix,
       {{"xdg-open", missing}, {"pcmanfm", {os::kBadExeFormat}}},
       {xdgOpen, manager("pcmanfm")},
       false},
      {"no file manager at all",
       os::PathStyle::Posix,
       {{"xdg-open", missing},
        {"pcmanfm", missing},
        {"thunar", missing},
        {"nautilus", missing},
        {"dolphin", missing},
        {"caja", missing},
        {"nemo", missing}},
       {xdgOpen, manager("pcmanfm"), manager("thunar"), manager("nautilus"), manager("dolphin"),
        manager("caja"), manager("nemo")},
       true},
      {"Windows: the older file manager, maximised",
       os::PathStyle::Windows,
       {{"Explorer", missing}},
       {R"(run ["Explorer" "D:\"] show=3)", R"(run ["Winfile"] show=3)"},
       false},
      {"Windows: neither",
       os::PathStyle::Windows,
       {{"Explorer", missing}, {"Winfile", missing}},
       {R"(run ["Explorer" "D:\"] show=3)", R"(run ["Winfile"] show=3)"},
       true},
      {"Windows: explorer fails otherwise",
       os::PathStyle::Windows,
       {{"Explorer", {os::kNotEnoughMemory}}},
       {R"(run ["Explorer" "D:\"] show=3)"},
       false},
  };
  for (const BrowseCase& c : cases) {
    // The own path has to suit the style, as the folder to browse is worked out from it.
    os::RecordingOsServices os =
        At(c.style, c.style == os::PathStyle::Windows ? "D:\\Install.exe" : "/media/cdrom/Install");
    os.commandFailures = c.failures;
    if (c.reportsNoProgram) {
      try {
        Clicks().at("Browse")(os);
        ADD_FAILURE() << "no error for " << c.name;
      } catch (const os::NoProgramError& error) {
        EXPECT_STREQ(error.what(), "Aucun gestionnaire de fichiers n'est installé pour parcourir le CD");
      }
    } else {
      // Holds also for cases where a program failed for another reason than being missing:
      // xdg-open refused with kAccessDenied leaves one call and no exception.
      EXPECT_NO_THROW(Clicks().at("Browse")(os)) << c.name;
    }
    // Checked after a reported error too, so the error must come after the full search and not in
    // its place.
    EXPECT_EQ(os.calls, c.calls) << c.name;
  }
}

// The text document is tried for kNoAssociation alone. A missing or refused HTML document ends the
// click after one call, with no exception.
TEST(LaunchActions, TheTextDocumentIsOpenedOnlyWhenHtmlHasNoProgram) {
  const std::string html = R"(open "/media/cdrom/Register.HTM" show=3 owner=7)";
  // The text document is opened with show mode 5, the HTML one with 3; both carry the same owner.
  const std::string text = R"(open "/media/cdrom/Register.TXT" show=5 owner=7)";
  const os::SystemError noProgram{os::kNoAssociation};
  struct Case {
    const char* name;
    Failures failures;
    Calls calls;
    bool reportsNoProgram;
  };
  // Two documents without a program are needed for an error. When the HTML has none and the text
  // is merely missing, both calls are recorded and the click ends quietly.
  const Case cases[] = {
      {"HTML opens", {}, {html}, false},
      {"no program for HTML", {{"/media/cdrom/Register.HTM", noProgram}}, {html, text}, false},
      {"HTML missing", {{"/media/cdrom/Register.HTM", {os::kFileNotFound}}}, {html}, false},
      {"HTML refused", {{"/media/cdrom/Register.HTM", {os::kAccessDenied}}}, {html}, false},
      {"the text document missing",
       {{"/media/cdrom/Register.HTM", noProgram}, {"/media/cdrom/Register.TXT", {os::kFileNotFound}}},
       {html, text},
       false},
      {"no program for either",
       {{"/media/cdrom/Register.HTM", noProgram}, {"/media/cdrom/Register.TXT", noProgram}},
       {html, text},
       true},
  };
  for (const Case& c : cases) {
    os::RecordingOsServices os = At(os::PathStyle::Posix, "/media/cdrom/Install");
    os.documentFailures = c.failures;
    if (c.reportsNoProgram) {
      try {
        Clicks().at("Register")(os);
        ADD_FAILURE() << "no error for " << c.name;
      } catch (const os::NoProgramError& error) {
        // Reached only for NoProgramError; an exception of an unrelated type would pass this
        // handler by and fail the test.
        EXPECT_STREQ(error.what(), "Aucun programme n'est installé pour ouvrir le document d'enregistrement");
      }
    } else {
      EXPECT_NO_THROW(Clicks().at("Register")(os)) << c.name;
    }
    EXPECT_EQ(os.calls, c.calls) << c.name;
  }
}

}  // namespace
