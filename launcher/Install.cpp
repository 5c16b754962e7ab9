// The program entry: the launcher of this build's edition, on the platform's
// desktop, acting through the real operating-system services.
#include <span>

#include "launcher/CommandLine.h"
#include "launcher/PlatformEntry.h"

int main(int argc, char** argv) {
  const launcher::ProgramIdentity identity{"Install", LAUNCHER_VERSION, LAUNCHER_EDITION_NAME};
  return launcher::RunOnPlatform(std::span(argv, std::size_t(argc)), identity);
}
