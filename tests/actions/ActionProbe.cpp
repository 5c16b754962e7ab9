// Runs one launch action with the real services, so that the launcher's own
// path is this program's file; prints its current directory afterwards, or
// the error that the action raised.
#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>

#include "launcher/LaunchActions.h"
#include "os/posix/PosixOsServices.h"
#include "tests/actions/BareWindow.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string action = argv[1];
  os::PosixOsServices services;
  try {
    launcher::testing::BareWindow window(services);
    if (action == "install") window->OrvaneInstallClick(nullptr);
    if (action == "browse") window->BrowseCDClick(nullptr);
    if (action == "register") window->OnlineRegClick(nullptr);
    char cwd[4096];
    std::cout << "cwd " << (getcwd(cwd, sizeof cwd) ? cwd : "?") << "\n";
  } catch (const std::exception& error) {
    std::cout << "error " << error.what() << "\n";
  }
  return 0;
}
