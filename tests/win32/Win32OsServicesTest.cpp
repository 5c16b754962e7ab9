// The Windows services against the real system (under Wine in CI): folder
// changes and their error codes, processes started with their settings, the
// search order of commands, and documents opened by association.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "os/win32/CommandLine.h"
#include "os/win32/ImageReadAhead.h"
#include "os/win32/PassingFailures.h"
#include "os/win32/Win32OsServices.h"
#include "os/win32/WindowsApi.h"
#include "tests/win32/DocumentAssociation.h"
#include "tests/win32/StubRecords.h"

namespace {

namespace fs = std::filesystem;
using win32_stubs::StubRecord;

// 0 for success, else the system's code.
int CodeOf(const os::Result<void>& result) {
  // Error() is read only when the result converts to false, so a success never touches it.
  return result ? 0 : result.Error().code;
}

std::string CurrentDirectory() {
  // MAX_PATH is 260, so the buffer has 1040 bytes; it starts zeroed, so a call that fails gives an
  // empty string.
  char buffer[MAX_PATH * 4] = {};
  GetCurrentDirectoryA(sizeof buffer, buffer);
  return buffer;
}

// Puts the current directory back at the end of a test that changes it.
class Win32OsServicesTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared: disc_ comes before records_, so its
  // path exists when records_ is given the folder. Declaring them the other way round would use
  // disc_ before it is built.
  Win32OsServicesTest() : records_(disc_.Path() / "records") {
    fs::create_directories(disc_.Path() / "records");
  }
  // This body runs before the members are destroyed, so the process has left the temporary folder
  // by the time disc_ goes. Windows refuses to remove a folder that is a process's current
  // directory.
  ~Win32OsServicesTest() override { SetCurrentDirectoryA(startDirectory_.c_str()); }

  std::string Disc(const std::string& relative) const {
    // Backslashes throughout let the tests compare these strings with the paths the stubs record.
    // An empty `relative` gives the disc's path with a separator at its end.
    return (disc_.Path() / relative).make_preferred().string();
  }
  std::vector<StubRecord> Records(std::size_t count) {
    // The stubs are processes of their own, so a test waits for the number of records it expects
    // instead of reading the folder at once.
    return win32_stubs::WaitForRecords(disc_.Path() / "records", count);
  }

  os::win32::Win32OsServices os_;
  win32_stubs::TemporaryFolder disc_;

 private:
  // Taken while the fixture is built, before a test body can change the folder.
  std::string startDirectory_ = CurrentDirectory();
  win32_stubs::RecordStubsInto records_;
};

TEST_F(Win32OsServicesTest, EntersAFolderOrAnswersTheSystemsCodeAndStaysWhereItWas) {
  fs::create_directories(Disc("INSTALL"));
  std::ofstream(Disc("Register.TXT")) << "texte";
  struct Case {
    const char* folder;
    int error;
  };
  // A missing last component, a missing parent and a name that is a file each have their own code.
  const Case cases[] = {
      {"NoSuchFolder", ERROR_FILE_NOT_FOUND},
      {"NoSuchFolder\\Ferrox", ERROR_PATH_NOT_FOUND},
      {"Register.TXT", ERROR_DIRECTORY},
  };
  const std::string before = CurrentDirectory();
  for (const Case& c : cases) {
    EXPECT_EQ(CodeOf(os_.SetCurrentDirectory(Disc(c.folder))), c.error) << c.folder;
    // Checked after each refusal, so a failed change that moved the process anyway shows at its
    // own case.
    EXPECT_EQ(CurrentDirectory(), before) << c.folder;
  }

  ASSERT_EQ(CodeOf(os_.SetCurrentDirectory(Disc("INSTALL"))), 0);
  // Compared as paths, so a slash and a backslash count as the same separator.
  EXPECT_EQ(fs::path(CurrentDirectory()), fs::path(Disc("INSTALL")));
}

// Where the system can read a program's file ahead (Windows 8 on, and Wine),
// it takes the request for the whole image; without it, nothing is asked.
TEST(ImageReadAhead, TheSystemTakesTheRequestWhereItHasTheCall) {
  const bool hasCall = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "PrefetchVirtualMemory") != nullptr;
  EXPECT_EQ(os::win32::ReadOwnImageAhead(), hasCall);
}

// The system's words for a failure come with its code, in the user's
// language (the tests' Wine speaks French), ready for the error box to end.
TEST_F(Win32OsServicesTest, AFailureCarriesTheSystemsOwnWordsForItsCode) {
  std::ofstream(Disc("Register.TXT")) << "texte";
  const os::Result<void> entered = os_.SetCurrentDirectory(Disc("Register.TXT"));
  ASSERT_FALSE(entered);
  EXPECT_EQ(entered.Error().code, ERROR_DIRECTORY);
  EXPECT_EQ(entered.Error().systemMessage, "Nom de répertoire non valide");

  // A message about "%1" names the program in its place.
  std::ofstream(Disc("Setup.exe")) << "pas un programme";
  const os::Result<void> started = os_.StartProcess(Disc("Setup.exe"), std::nullopt, {});
  ASSERT_FALSE(started);
  EXPECT_EQ(started.Error().code, ERROR_BAD_EXE_FORMAT);
  const std::string words = started.Error().systemMessage;
  EXPECT_NE(words.find(Disc("Setup.exe")), std::string::npos) << words;
  EXPECT_EQ(words.find("%1"), std::string::npos) << words;
}

TEST_F(Win32OsServicesTest, StartsAnInstallerWithANormalWindowAndFeedbackInTheCurrentFolder) {
  const std::string setup = Disc("Ferrox5\\Ferrox\\Setup.exe");
  win32_stubs::InstallStub(setup);
  // The installer is started from here, and its record must name this folder as its working
  // directory.
  ASSERT_EQ(CodeOf(os_.SetCurrentDirectory(Disc("Ferrox5\\Ferrox"))), 0);

  ASSERT_EQ(
      CodeOf(os_.StartProcess(setup, std::nullopt, {os::ShowMode::Normal, os::StartupFeedback::On, {}})), 0);

  const std::vector<StubRecord> records = Records(1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].program, setup);
  // Without a command line the system passes the program's path as one
  // (Wine puts it in quotes).
  EXPECT_TRUE(records[0].commandLine == setup || records[0].commandLine == '"' + setup + '"')
      << records[0].commandLine;
  EXPECT_EQ(fs::path(records[0].directory), fs::path(Disc("Ferrox5\\Ferrox")));
  // The system heeds the show value only when STARTF_USESHOWWINDOW is set, so the flags and the
  // value are checked together.
  EXPECT_EQ(records[0].flags, static_cast<unsigned long>(STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK));
  EXPECT_EQ(records[0].show, SW_SHOWNORMAL);
}

// Folders the ANSI code page cannot spell, an installer whose path passes
// MAX_PATH in a folder short of it, and a folder past it: each is entered and
// its installer started from it.
TEST_F(Win32OsServicesTest, EntersAndStartsFromFoldersOfAnyNameAndLength) {
  struct Case {
    const char* name;
    std::string folder;  // below the temporary disc, in UTF-8
  };
  // Counts the separator at the end. With a base of 40 the second case has 215 letters: its folder
  // is 255 characters long, under MAX_PATH, and "\Setup.exe" adds 10 to make 265. The base must
  // not pass 255, or the unsigned subtraction wraps. The third folder is 401 characters longer
  // than the base, while each of its two names stays within the 255 a file system commonly allows.
  const std::size_t base = Disc("").size();
  const Case cases[] = {
      {"outside the code page", "\xE3\x83\x87\xE3\x82\xA3\xE3\x82\xB9\xE3\x82\xAF\\INSTALL"},  // ディスク
      {"program past MAX_PATH", std::string(MAX_PATH - 5 - base, 'p')},
      {"folder past MAX_PATH", std::string(200, 'f') + "\\" + std::string(200, 'g')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = Disc("") + c.folder;
    const std::string setup = folder + "\\Setup.exe";
    win32_stubs::InstallStub(L"\\\\?\\" + win32_stubs::PathOf(setup).wstring());

    ASSERT_EQ(CodeOf(os_.SetCurrentDirectory(folder)), 0);
    ASSERT_EQ(
        CodeOf(os_.StartProcess(setup, std::nullopt, {os::ShowMode::Normal, os::StartupFeedback::On, {}})),
        0);

    const std::vector<StubRecord> records = Records(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(win32_stubs::SameFile(records[0].program, setup)) << records[0].program;
    EXPECT_TRUE(win32_stubs::SameFile(records[0].directory, folder)) << records[0].directory;
    // Emptied so that the next case's Records(1) cannot be met by this case's record.
    fs::remove_all(disc_.Path() / "records");
    fs::create_directories(disc_.Path() / "records");
  }
}

TEST_F(Win32OsServicesTest, PassesAGivenCommandLineAndStartsEachTimeItIsAsked) {
  const std::string trovel = Disc("Trovel\\trovel.exe");
  win32_stubs::InstallStub(trovel);
  // The first argument has no folder, unlike the program's path, so the record shows that the
  // given line was used. The last one has a space and must arrive in quotes.
  const std::vector<std::string> line{"trovel.exe", "/s", "C:\\Program Files\\Trovel"};

  ASSERT_EQ(CodeOf(os_.StartProcess(trovel, line, {os::ShowMode::Normal, os::StartupFeedback::Off, {}})), 0);
  // The same request again must start a second process, hence the two records below.
  ASSERT_EQ(CodeOf(os_.StartProcess(trovel, line, {os::ShowMode::Normal, os::StartupFeedback::Off, {}})), 0);

  const std::vector<StubRecord> records = Records(2);
  ASSERT_EQ(records.size(), 2u);
  for (const StubRecord& record : records) {
    EXPECT_EQ(record.commandLine, "trovel.exe /s \"C:\\Program Files\\Trovel\"");
    EXPECT_EQ(record.flags, static_cast<unsigned long>(STARTF_USESHOWWINDOW));
  }
}

TEST_F(Win32OsServicesTest, AMissingProgramStartsNothingAndSaysSo) {
  // The same path fails twice for different reasons: first its folder is missing, then only the
  // file.
  EXPECT_EQ(CodeOf(os_.StartProcess(Disc("RDebug\\Setup.exe"), std::nullopt, {})), ERROR_PATH_NOT_FOUND);
  fs::create_directories(Disc("RDebug"));
  EXPECT_EQ(CodeOf(os_.StartProcess(Disc("RDebug\\Setup.exe"), std::nullopt, {})), ERROR_FILE_NOT_FOUND);
}

TEST_F(Win32OsServicesTest, RunsACommandFoundInTheCurrentFolderMaximised) {
  win32_stubs::InstallStub(Disc("tools\\OrvaneExplorer.exe"));
  ASSERT_EQ(CodeOf(os_.SetCurrentDirectory(Disc("tools"))), 0);

  // The name has neither folder nor extension, so the search must add ".exe" and look in the
  // current folder.
  EXPECT_EQ(CodeOf(os_.RunCommand({"OrvaneExplorer", "D:"}, os::ShowMode::Maximized)), 0);
  EXPECT_EQ(CodeOf(os_.RunCommand({"NoSuchExplorer", "D:"}, os::ShowMode::Maximized)), os::kFileNotFound);

  const std::vector<StubRecord> records = Records(1);
  ASSERT_EQ(records.size(), 1u);
  // The line keeps the command as it was asked for, not the path it was found at.
  EXPECT_EQ(records[0].commandLine, "OrvaneExplorer D:");
  EXPECT_EQ(records[0].show, SW_SHOWMAXIMIZED);
}

TEST_F(Win32OsServicesTest, OpensADocumentInItsAssociatedProgramOrAnswersWhyNot) {
  const std::string opener = Disc("opener\\Viewer.exe");
  win32_stubs::InstallStub(opener);
  // Held in a named variable so that it lives until the test ends, past the wait for the record.
  const win32_stubs::DocumentAssociation association(".orvdoc", opener);
  std::ofstream(Disc("Register.orvdoc")) << "document";
  std::ofstream(Disc("Register.orvnone")) << "document";

  EXPECT_EQ(CodeOf(os_.OpenDocument(0, Disc("Register.orvdoc"), os::ShowMode::Maximized)), 0);
  EXPECT_EQ(CodeOf(os_.OpenDocument(0, Disc("Register.orvnone"), os::ShowMode::Maximized)),
            os::kNoAssociation);
  // The extension has a program, so the missing document itself must be what is reported.
  EXPECT_EQ(CodeOf(os_.OpenDocument(0, Disc("Missing.orvdoc"), os::ShowMode::Maximized)), os::kFileNotFound);

  const std::vector<StubRecord> records = Records(1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].program, opener);
  // Only the document's path is looked for, since the rest of the line depends on how the
  // association is written.
  EXPECT_NE(records[0].commandLine.find(Disc("Register.orvdoc")), std::string::npos)
      << records[0].commandLine;
  EXPECT_EQ(records[0].show, SW_SHOWMAXIMIZED);
}

// A start that failed for a passing reason (Wine's "internal error" for a new
// process that ended while it started, a moment without memory) is tried
// again; a lasting failure is reported at once.
TEST(PassingFailures, AStartIsTriedAgainOnlyAfterAFailureThatMayPass) {
  struct Case {
    std::vector<unsigned long> results;  // of the attempts in turn
    unsigned long reported;
    std::size_t attempts;
  };
  // Three attempts are the limit: the fourth case would succeed on its fourth, but reports the
  // third's error. In the last case the second attempt fails for a lasting reason, which ends the
  // tries and replaces the first error.
  const Case cases[] = {
      {{0}, 0, 1},
      {{ERROR_INTERNAL_ERROR, 0}, 0, 2},
      {{ERROR_NOT_ENOUGH_MEMORY, ERROR_INTERNAL_ERROR, 0}, 0, 3},
      {{ERROR_INTERNAL_ERROR, ERROR_INTERNAL_ERROR, ERROR_INTERNAL_ERROR, 0}, ERROR_INTERNAL_ERROR, 3},
      {{ERROR_FILE_NOT_FOUND, 0}, ERROR_FILE_NOT_FOUND, 1},
      {{ERROR_INTERNAL_ERROR, ERROR_BAD_EXE_FORMAT, 0}, ERROR_BAD_EXE_FORMAT, 2},
  };
  for (const Case& c : cases) {
    std::size_t attempts = 0;
    const unsigned long reported = os::win32::RetryingPassingFailures(
        [&] { return c.results[std::min(attempts++, c.results.size() - 1)]; });
    EXPECT_EQ(reported, c.reported) << c.results.front();
    EXPECT_EQ(attempts, c.attempts) << c.results.front();
  }
}

// Each argument comes back whole from the system's own splitting of the line.
TEST(CommandLine, EveryArgumentSurvivesTheSystemsSplitting) {
  // The system splits the first argument by simpler rules, without escapes, so each case starts
  // with a plain name. The others cover what quoting can spoil: blanks, an empty argument, inner
  // quotes, and a backslash before the closing quote, which would escape that quote unless
  // doubled.
  const std::vector<std::vector<std::string>> cases = {
      {"Explorer", "D:"},
      {"Explorer", "\\\\SRV\\CD"},
      {"prog", "with space", "tab\there", ""},
      {"prog", "quote\"inside", "ends\\", "ends in space\\", "\\\\\"mixed\\"},
  };
  for (const std::vector<std::string>& arguments : cases) {
    const std::string line = os::win32::JoinCommandLine(arguments);
    // Widening byte by byte is exact only because every case is plain ASCII; the way back below
    // relies on the same.
    const std::wstring wide(line.begin(), line.end());
    int count = 0;
    LPWSTR* split = CommandLineToArgvW(wide.c_str(), &count);
    ASSERT_NE(split, nullptr) << line;
    std::vector<std::string> back;
    for (int i = 0; i < count; ++i) {
      const std::wstring w = split[i];
      back.emplace_back(w.begin(), w.end());
    }
    // CommandLineToArgvW returns the pointers and strings in one block, so one call frees them
    // all, after the copies are made.
    LocalFree(split);
    EXPECT_EQ(back, arguments) << line;
  }
  // What needs no quotes is written as it is.
  EXPECT_EQ(os::win32::JoinCommandLine({"Explorer", "D:"}), "Explorer D:");
}

}  // namespace
