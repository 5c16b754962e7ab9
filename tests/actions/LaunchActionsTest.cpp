// The launch actions against the recording stand-in: which folder is entered,
// what is started, and when the fall-backs are taken.
#include "launcher/LaunchActions.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "os/InOutError.h"
#include "os/RecordingOsServices.h"

namespace {

using Calls = std::vector<std::string>;
using Action = std::function<void(os::OsServices&)>;

constexpr os::OwnerWindow kOwner = 7;

const Action kOrvane = launcher::OrvaneInstallClick;
const Action kTrovel = launcher::TrovelInstallClick;
const Action kNTFerrox = launcher::NTFerroxClick;
const Action kLocalFerrox = launcher::LocalFerroxClick;
const Action kRDBug = launcher::RDBugInstallClick;
const Action kISX = launcher::ISXInstallClick;
const Action kBrowse = launcher::BrowseCDClick;
const Action kRegister = [](os::OsServices& os) { launcher::OnlineRegClick(os, kOwner); };

struct LocationCase {
  os::PathStyle style;
  const char* ownPath;
  const char* action;
  Action run;
  Calls calls;
};

os::RecordingOsServices At(os::PathStyle style, const std::string& ownPath) {
  os::RecordingOsServices os;
  os.style = style;
  os.ownPath = ownPath;
  os.mountPoints = {"/", "/media/cdrom", "/media/me/ORVANE CD"};
  return os;
}

TEST(LaunchActions, PathsComeFromTheLauncherLocation) {
  constexpr auto win = os::PathStyle::Windows;
  constexpr auto posix = os::PathStyle::Posix;
  const LocationCase cases[] = {
      // Launcher at the root of the drive.
      {win, "D:\\Install.exe", "Orvane", kOrvane,
       {R"(cd "D:\INSTALL")", R"(start "D:\INSTALL\Setup.exe" show=1 feedback=on)"}},
      {win, "D:\\Install.exe", "Trovel", kTrovel,
       {R"(cd "D:\Trovel")", R"(start "D:\Trovel\trovel.exe" show=1 feedback=on)"}},
      {win, "D:\\Install.exe", "NTFerrox", kNTFerrox,
       {R"(cd "D:\Ferrox5\Ferrox")", R"(start "D:\Ferrox5\Ferrox\Setup.exe" show=1 feedback=on)"}},
      {win, "D:\\Install.exe", "LocalFerrox", kLocalFerrox,
       {R"(cd "D:\Ferrox5\Ferrox")", R"(start "D:\Ferrox5\Ferrox\Setup.exe" show=1 feedback=on)"}},
      {win, "D:\\Install.exe", "RDBug", kRDBug,
       {R"(cd "D:\RDebug")", R"(start "D:\RDebug\Setup.exe" show=1 feedback=on)"}},
      {win, "D:\\Install.exe", "ISX", kISX,
       {R"(cd "D:\ISXPRESS")", R"(start "D:\ISXPRESS\Setupex.exe" show=1 feedback=on)"}},
      {win, "D:\\Install.exe", "Browse", kBrowse, {R"(run ["Explorer" "D:"] show=3)"}},
      {win, "D:\\Install.exe", "Register", kRegister, {R"(open "D:\Register.HTM" show=3 owner=7)"}},
      // In a sub-folder: installers and document below it, browsing the whole drive.
      {win, "D:\\CD1\\Install.exe", "RDBug", kRDBug,
       {R"(cd "D:\CD1\RDebug")", R"(start "D:\CD1\RDebug\Setup.exe" show=1 feedback=on)"}},
      {win, "D:\\CD1\\Install.exe", "Register", kRegister, {R"(open "D:\CD1\Register.HTM" show=3 owner=7)"}},
      {win, "D:\\CD1\\Install.exe", "Browse", kBrowse, {R"(run ["Explorer" "D:"] show=3)"}},
      // On a share.
      {win, "\\\\SRV\\CD\\Install.exe", "Orvane", kOrvane,
       {R"(cd "\\SRV\CD\INSTALL")", R"(start "\\SRV\CD\INSTALL\Setup.exe" show=1 feedback=on)"}},
      {win, "\\\\SRV\\CD\\Install.exe", "Browse", kBrowse, {R"(run ["Explorer" "\\SRV\CD"] show=3)"}},
      // The same on Linux, where the drive is the disc's mount point.
      {posix, "/media/cdrom/Install", "Orvane", kOrvane,
       {R"(cd "/media/cdrom/INSTALL")", R"(start "/media/cdrom/INSTALL/Setup.exe" show=1 feedback=on)"}},
      {posix, "/media/cdrom/Install", "NTFerrox", kNTFerrox,
       {R"(cd "/media/cdrom/Ferrox5/Ferrox")",
        R"(start "/media/cdrom/Ferrox5/Ferrox/Setup.exe" show=1 feedback=on)"}},
      {posix, "/media/cdrom/Install", "ISX", kISX,
       {R"(cd "/media/cdrom/ISXPRESS")", R"(start "/media/cdrom/ISXPRESS/Setupex.exe" show=1 feedback=on)"}},
      {posix, "/media/cdrom/Install", "Browse", kBrowse, {R"(run ["xdg-open" "/media/cdrom"] show=3)"}},
      {posix, "/media/cdrom/Install", "Register", kRegister,
       {R"(open "/media/cdrom/Register.HTM" show=3 owner=7)"}},
      {posix, "/media/cdrom/CD1/Install", "RDBug", kRDBug,
       {R"(cd "/media/cdrom/CD1/RDebug")", R"(start "/media/cdrom/CD1/RDebug/Setup.exe" show=1 feedback=on)"}},
      {posix, "/media/cdrom/CD1/Install", "Register", kRegister,
       {R"(open "/media/cdrom/CD1/Register.HTM" show=3 owner=7)"}},
      {posix, "/media/cdrom/CD1/Install", "Browse", kBrowse, {R"(run ["xdg-open" "/media/cdrom"] show=3)"}},
      {posix, "/media/me/ORVANE CD/Install", "Browse", kBrowse,
       {R"(run ["xdg-open" "/media/me/ORVANE CD"] show=3)"}},
  };
  for (const LocationCase& c : cases) {
    os::RecordingOsServices os = At(c.style, c.ownPath);
    c.run(os);
    EXPECT_EQ(os.calls, c.calls) << c.action << " from " << c.ownPath;
  }
}

TEST(LaunchActions, AFolderThatCannotBeEnteredIsReportedAndNothingStarts) {
  struct Case {
    int error;
    const char* message;
  };
  for (const Case c : {Case{ENOENT, "Fichier introuvable"}, Case{EACCES, "Erreur E/S 13"}}) {
    os::RecordingOsServices os = At(os::PathStyle::Posix, "/media/cdrom/Install");
    os.currentDirectory = "/home/me";
    os.folderErrors["/media/cdrom/RDebug"] = c.error;
    try {
      launcher::RDBugInstallClick(os);
      ADD_FAILURE() << "no error for code " << c.error;
    } catch (const os::EInOutError& error) {
      EXPECT_STREQ(error.what(), c.message);
      EXPECT_EQ(error.ErrorCode(), c.error);
    }
    EXPECT_EQ(os.calls, Calls{R"(cd "/media/cdrom/RDebug")"});
    EXPECT_EQ(os.currentDirectory, "/home/me");
  }
}

TEST(LaunchActions, AFolderWithoutItsProgramIsEnteredAndStaysCurrentWithoutAReport) {
  os::RecordingOsServices os = At(os::PathStyle::Posix, "/media/cdrom/Install");
  os.startResult = ENOENT;
  EXPECT_NO_THROW(launcher::ISXInstallClick(os));
  EXPECT_EQ(os.currentDirectory, "/media/cdrom/ISXPRESS");
  // Browsing and the document do not change or restore it.
  launcher::BrowseCDClick(os);
  launcher::OnlineRegClick(os, kOwner);
  EXPECT_EQ(os.currentDirectory, "/media/cdrom/ISXPRESS");
}

TEST(LaunchActions, EachClickStartsAnotherInstance) {
  os::RecordingOsServices os = At(os::PathStyle::Posix, "/media/cdrom/Install");
  launcher::OrvaneInstallClick(os);
  launcher::OrvaneInstallClick(os);
  const std::string start = R"(start "/media/cdrom/INSTALL/Setup.exe" show=1 feedback=on)";
  const std::string enter = R"(cd "/media/cdrom/INSTALL")";
  EXPECT_EQ(os.calls, (Calls{enter, start, enter, start}));
}

TEST(LaunchActions, ACommandLineIsPassedOnWhenGiven) {
  os::RecordingOsServices os = At(os::PathStyle::Posix, "/media/cdrom/Install");
  launcher::LaunchFromCD(os, "INSTALL", "Setup.exe", std::vector<std::string>{"Setup.exe", "/s"});
  EXPECT_EQ(os.calls.back(), R"(start "/media/cdrom/INSTALL/Setup.exe" ["Setup.exe" "/s"] show=1 feedback=on)");
}

struct BrowseCase {
  const char* name;
  os::PathStyle style;
  std::map<std::string, int> results;
  Calls calls;
};

TEST(LaunchActions, BrowsingFallsBackToAFileManagerOnlyWhenTheExplorerIsMissing) {
  const std::string xdgOpen = R"(run ["xdg-open" "/media/cdrom"] show=3)";
  const auto manager = [](const char* name) {
    return std::string("run [\"") + name + R"(" "/media/cdrom"] show=3)";
  };
  const BrowseCase cases[] = {
      {"explorer fails otherwise", os::PathStyle::Posix, {{"xdg-open", os::kAccessDenied}}, {xdgOpen}},
      {"first file manager present",
       os::PathStyle::Posix,
       {{"xdg-open", os::kFileNotFound}, {"pcmanfm", os::kFileNotFound}},
       {xdgOpen, manager("pcmanfm"), manager("thunar")}},
      {"a present file manager that fails ends the search",
       os::PathStyle::Posix,
       {{"xdg-open", os::kFileNotFound}, {"pcmanfm", os::kBadFormat}},
       {xdgOpen, manager("pcmanfm")}},
      {"no file manager at all",
       os::PathStyle::Posix,
       {{"xdg-open", os::kFileNotFound}, {"pcmanfm", os::kFileNotFound}, {"thunar", os::kFileNotFound},
        {"nautilus", os::kFileNotFound}, {"dolphin", os::kFileNotFound}, {"caja", os::kFileNotFound},
        {"nemo", os::kFileNotFound}},
       {xdgOpen, manager("pcmanfm"), manager("thunar"), manager("nautilus"), manager("dolphin"),
        manager("caja"), manager("nemo")}},
      {"Windows: the older file manager, maximised",
       os::PathStyle::Windows,
       {{"Explorer", os::kFileNotFound}, {"Winfile", os::kFileNotFound}},
       {R"(run ["Explorer" "D:"] show=3)", R"(run ["Winfile"] show=3)"}},
      {"Windows: explorer fails otherwise", os::PathStyle::Windows, {{"Explorer", 0}},
       {R"(run ["Explorer" "D:"] show=3)"}},
  };
  for (const BrowseCase& c : cases) {
    os::RecordingOsServices os =
        At(c.style, c.style == os::PathStyle::Windows ? "D:\\Install.exe" : "/media/cdrom/Install");
    os.commandResults = c.results;
    launcher::BrowseCDClick(os);
    EXPECT_EQ(os.calls, c.calls) << c.name;
  }
}

TEST(LaunchActions, TheTextDocumentIsOpenedOnlyWhenHtmlHasNoProgram) {
  const std::string html = R"(open "/media/cdrom/Register.HTM" show=3 owner=7)";
  const std::string text = R"(open "/media/cdrom/Register.TXT" show=5 owner=7)";
  struct Case {
    int htmlResult;
    Calls calls;
  };
  const Case cases[] = {
      {os::kNoAssociation, {html, text}},
      {os::kFileNotFound, {html}},
      {os::kAccessDenied, {html}},
      {os::kStarted, {html}},
  };
  for (const Case& c : cases) {
    os::RecordingOsServices os = At(os::PathStyle::Posix, "/media/cdrom/Install");
    os.documentResults = {{"/media/cdrom/Register.HTM", c.htmlResult},
                          {"/media/cdrom/Register.TXT", os::kNoAssociation}};
    launcher::OnlineRegClick(os, kOwner);
    EXPECT_EQ(os.calls, c.calls) << "result " << c.htmlResult;
  }
}

}  // namespace
