// Prints what the operating-system services say about this program's own
// path. With --delete-self it first removes its own file; with --decoy it
// also puts a file where the kernel's name for the deleted one points.
#include <unistd.h>

#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "os/posix/PosixOsServices.h"

int main(int argc, char** argv) {
  os::PosixOsServices services;
  try {
    const std::string option = argc > 1 ? argv[1] : "";
    if (option == "--delete-self" || option == "--decoy") {
      const std::string ownPath = services.OwnPath().Value();
      unlink(ownPath.c_str());
      if (option == "--decoy") std::ofstream(ownPath + " (deleted)") << "decoy\n";
    }
    const std::string path = services.OwnPath().Value();
    const std::string mountPoint = services.MountPointOf(path).Value();
    std::cout << "path " << path << "\nmount " << mountPoint << "\n";
  } catch (const std::exception& error) {
    std::cout << "error " << error.what() << "\n";
  }
  return 0;
}
