// Starting a program with captured output, reading it as it comes, and reaping it.
#include "tests/e2e/Program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds Remaining(Clock::time_point deadline) {
  return std::max(std::chrono::milliseconds(0),
                  std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
}

bool ReadAvailable(int fd, std::string& into) {
  char buffer[4096];
  bool any = false;
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return any;
    into.append(buffer, std::size_t(n));
    any = true;
  }
}

}  // namespace

Program::Program(const std::string& path, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment) {
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

  std::vector<std::string> argvStore{path};
  argvStore.insert(argvStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argvStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  // The locale is the C locale unless the test sets another: the launcher
  // speaks the language the environment asks for, and the tester's own
  // language must not change what a test sees.
  std::vector<std::string> given{"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=C.UTF-8"};
  given.insert(given.end(), environment.begin(), environment.end());
  const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  const auto givenLater = [&](std::size_t i) {
    for (std::size_t later = i + 1; later < given.size(); ++later)
      if (nameOf(given[later]) == nameOf(given[i])) return true;
    return false;
  };
  std::vector<std::string> envStore;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const std::string& mine : given) replaced |= nameOf(mine) == nameOf(entry);
    if (!replaced) envStore.push_back(entry);
  }
  for (std::size_t i = 0; i < given.size(); ++i)
    if (!givenLater(i)) envStore.push_back(given[i]);
  std::vector<char*> envp;
  for (std::string& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  // A process group of its own, so that what the program starts in turn can be
  // stopped with it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  const int failed = posix_spawnp(&pid_, path.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  close(err[1]);
  if (failed != 0) {
    close(out[0]);
    close(err[0]);
    throw std::runtime_error("cannot start " + path + ": " + std::strerror(failed));
  }
  stdout_ = out[0];
  stderr_ = err[0];
  fcntl(stdout_, F_SETFL, O_NONBLOCK);
  fcntl(stderr_, F_SETFL, O_NONBLOCK);
  pidfd_ = int(syscall(SYS_pidfd_open, pid_, 0));
}

Program::~Program() {
  if (pid_ > 0) {
    // The whole group: the program and whatever it started that is still there.
    kill(-pid_, SIGKILL);
    if (!status_) {
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }
  for (int fd : {stdout_, stderr_, pidfd_})
    if (fd >= 0) close(fd);
}

void Program::Drain(std::chrono::milliseconds timeout) {
  pollfd fds[2] = {{stdout_, POLLIN, 0}, {stderr_, POLLIN, 0}};
  if (poll(fds, 2, int(timeout.count())) <= 0) return;
  ReadAvailable(stdout_, out_);
  ReadAvailable(stderr_, err_);
}

const std::string& Program::Stdout() {
  Drain(0ms);
  return out_;
}

const std::string& Program::Stderr() {
  Drain(0ms);
  return err_;
}

int Program::CountLines(std::string_view line) {
  Drain(0ms);
  int count = 0;
  std::size_t start = 0;
  while (start < out_.size()) {
    std::size_t end = out_.find('\n', start);
    if (end == std::string::npos) break;  // a line still being written
    if (std::string_view(out_).substr(start, end - start) == line) ++count;
    start = end + 1;
  }
  return count;
}

bool Program::WaitForLine(std::string_view line, int count, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (CountLines(line) < count) {
    const auto left = Remaining(deadline);
    if (left.count() == 0) return false;
    // Wakes as soon as the program writes; a program that closed its output
    // makes poll return at once, so pace that case.
    pollfd fds[2] = {{stdout_, POLLIN, 0}, {stderr_, POLLIN, 0}};
    if (poll(fds, 2, int(left.count())) > 0 && !ReadAvailable(stdout_, out_) &&
        !ReadAvailable(stderr_, err_))
      usleep(10'000);
  }
  return true;
}

std::optional<int> Program::WaitForExit(std::chrono::milliseconds timeout) {
  if (status_) return status_;
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = status;
      Drain(0ms);
      return status_;
    }
    const auto left = Remaining(deadline);
    if (left.count() == 0) return std::nullopt;
    if (pidfd_ >= 0) {
      pollfd fd{pidfd_, POLLIN, 0};
      poll(&fd, 1, int(left.count()));
    } else {
      usleep(10'000);  // kernels without pidfd: nothing to wait on but time
    }
  }
}

bool Program::Running() {
  if (status_) return false;
  return !WaitForExit(0ms).has_value();
}

void Program::Signal(int signal) {
  if (!status_) kill(pid_, signal);
}

}  // namespace e2e
