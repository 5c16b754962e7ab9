// What the user reads for each system error: errno is translated to the code
// of the same meaning before the message table is searched.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "os/InOutError.h"
#include "os/posix/ErrnoTranslation.h"
#include "tests/os/StubSupport.h"

namespace {

namespace fs = std::filesystem;

TEST(ErrnoTranslation, EachErrnoGivesTheMessageOfItsMeaning) {
  stubs::TemporaryFolder tree;
  fs::create_directory(tree.Path() / "INSTALL");
  std::ofstream(tree.Path() / "Setup.exe") << "x";
  const std::string missingHere = (tree.Path() / "RDebug").string();
  const std::string missingOnTheWay = (tree.Path() / "Ferrox5/Ferrox").string();
  const std::string aFile = (tree.Path() / "Setup.exe").string();
  const std::string belowAFile = (tree.Path() / "Setup.exe/sub").string();

  struct Case {
    int error;
    std::string path;
    const char* message;
  };
  const Case cases[] = {
      {ENOENT, missingHere, "Fichier introuvable"},
      {ENOENT, missingOnTheWay, "Nom de fichier incorrect"},
      {ENOTDIR, aFile, "Erreur E/S 267"},
      {ENOTDIR, belowAFile, "Nom de fichier incorrect"},
      {EACCES, missingHere, "Accès au fichier refusé"},
      {EPERM, missingHere, "Accès au fichier refusé"},
      {EMFILE, "", "Trop de fichiers ouverts"},
      {ENFILE, "", "Trop de fichiers ouverts"},
      {EIO, missingHere, "Erreur E/S 21"},
      {ENOMEDIUM, missingHere, "Erreur E/S 21"},
      {ENXIO, missingHere, "Erreur E/S 21"},
      {ENAMETOOLONG, missingHere, "Erreur E/S 206"},
      {ENOEXEC, aFile, "Erreur E/S 193"},
      // Without a counterpart: outside the table, never another error's message.
      {ELOOP, missingHere, "Erreur E/S 10040"},
      {ENOSPC, missingHere, "Erreur E/S 10028"},
      {EROFS, missingHere, "Erreur E/S 10030"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(os::InOutErrorMessage(os::ErrorFromErrno(c.error, c.path).code), c.message)
        << "errno " << c.error << " on " << c.path;
  }
}

}  // namespace
