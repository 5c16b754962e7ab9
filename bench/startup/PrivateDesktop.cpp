/*
 * Starts a virtual X server, learns its display number through a pipe, then starts a window
 * manager and later programs on that display. Each child leads its own process group, which is
 * what lets Stop end it together with its descendants.
 */
#include "bench/startup/PrivateDesktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// Forks `argv` with DISPLAY set (when given), stdout and stderr silenced, and
// `keepFd` left open for the child.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& display, int keepFd = -1) {
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid > 0) return pid;
  setpgid(0, 0);
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, STDOUT_FILENO);
  dup2(null, STDERR_FILENO);
  // Inherited descriptors are closed, except the pipe end the server reports on.
  for (int fd = 3; fd < 1024; ++fd)
    if (fd != keepFd) close(fd);
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

}  // namespace

PrivateDesktop::PrivateDesktop() {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  server_ = Spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", "-noreset"},
                  "", pipeFds[1]);
  // With the parent's copy closed, a server that dies gives end of file at once instead of a
  // ten-second wait.
  close(pipeFds[1]);
  std::string number;
  pollfd reader{pipeFds[0], POLLIN, 0};
  char c = 0;
  while (poll(&reader, 1, 10000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeFds[0]);
  // The destructor does not run when a constructor throws, so the server is stopped here.
  if (number.empty()) {
    Stop(server_);
    throw std::runtime_error("Xvfb did not start");
  }
  displayName_ = ":" + number;
  windowManager_ = Spawn({"openbox"}, displayName_);
  // openbox takes the screen within a moment; programs started before that
  // would be mapped unframed and measured unfairly fast.
  std::this_thread::sleep_for(std::chrono::seconds(1));
}

PrivateDesktop::~PrivateDesktop() {
  Stop(windowManager_);
  Stop(server_);
}

pid_t PrivateDesktop::Start(const std::vector<std::string>& argv) const { return Spawn(argv, displayName_); }

void PrivateDesktop::Stop(pid_t pid) {
  // kill(-1) would signal every process it may reach.
  if (pid <= 0) return;
  kill(-pid, SIGTERM);
  // Reaches a child that has not yet made its group.
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}
