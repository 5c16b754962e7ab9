// Prints what the operating-system services say about this program's own
// path; with --delete-self it first removes its own file.
#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>

#include "os/PosixOsServices.h"

int main(int argc, char** argv) {
  os::PosixOsServices services;
  try {
    if (argc > 1 && std::string(argv[1]) == "--delete-self") unlink(services.OwnPath().c_str());
    const std::string path = services.OwnPath();
    const std::string mountPoint = services.MountPointOf(path);
    std::cout << "path " << path << "\nmount " << mountPoint << "\n";
  } catch (const std::exception& error) {
    std::cout << "error " << error.what() << "\n";
  }
  return 0;
}
