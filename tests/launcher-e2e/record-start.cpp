// A stand-in installer that only records its start, as the demo installers
// do but without a shell: the program it was started as, its working folder
// and its arguments, as one line appended to $LAUNCHER_DEMO_LOG.
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const char* log = std::getenv("LAUNCHER_DEMO_LOG");
  char folder[PATH_MAX];
  if (log == nullptr || getcwd(folder, sizeof folder) == nullptr) return 1;
  std::string line = std::string(argv[0]) + "\t" + folder + "\t";
  for (int i = 1; i < argc; ++i) line += (i > 1 ? " " : "") + std::string(argv[i]);
  line += "\n";
  // One write to a file opened for appending: concurrent starts never mix their lines.
  const int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return 1;
  const bool written = write(fd, line.data(), line.size()) == ssize_t(line.size());
  close(fd);
  return written ? 0 : 1;
}
