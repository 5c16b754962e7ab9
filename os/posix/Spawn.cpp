// A double fork: the middle process starts the program and exits at once, so
// the program is adopted by the system's reaper and never becomes our zombie.
// This needs no SIGCHLD handler, which would be process-wide state and could
// take the exit status of children that other code waits for.
#include "os/posix/Spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

extern char** environ;

namespace os {

namespace {

// close_range's flag; the headers of the older C libraries the launcher runs
// with do not have it.
constexpr unsigned kCloseRangeCloexec = 1U << 2;

// Marks every descriptor above 2 close-on-exec, the error report among them.
// close_range is called as the system call, since its C library wrapper came
// only with glibc 2.34; kernels without it leave the work to the loop.
void CloseExtraDescriptorsOnExec(int highestDescriptor) {
  if (syscall(__NR_close_range, 3U, ~0U, kCloseRangeCloexec) == 0) return;
  for (int fd = 3; fd <= highestDescriptor; ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// Runs in the new process; only async-signal-safe calls from here on.
[[noreturn]] void BecomeProgram(const char* programPath, char* const* argv, char* const* envp,
                                int errorReport, int highestDescriptor) {
  setsid();
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &byDefault, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  CloseExtraDescriptorsOnExec(highestDescriptor);
  execve(programPath, argv, envp);
  const int error = errno;
  (void)!write(errorReport, &error, sizeof error);
  _exit(127);
}

[[noreturn]] void ReportAndExit(int errorReport, int error) {
  (void)!write(errorReport, &error, sizeof error);
  _exit(127);
}

int HighestDescriptor() {
  struct rlimit limit {};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 65535;
  return static_cast<int>(limit.rlim_cur > 65536 ? 65535 : limit.rlim_cur - 1);
}

// The environment as `environ` with `changes` applied, ready for execve.
std::vector<char*> ChangedEnvironment(const std::vector<std::string>& changes) {
  auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
  std::vector<char*> envp;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    bool replaced = false;
    for (const std::string& change : changes) replaced |= nameOf(change) == nameOf(*entry);
    if (!replaced) envp.push_back(*entry);
  }
  for (const std::string& change : changes) envp.push_back(const_cast<char*>(change.c_str()));
  envp.push_back(nullptr);
  return envp;
}

}  // namespace

int SpawnDetached(const std::string& programPath, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environmentChanges) {
  // Everything the new process needs is prepared before the fork.
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const std::vector<char*> envp = ChangedEnvironment(environmentChanges);
  const int highestDescriptor = HighestDescriptor();

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return errno;

  // No handler of ours may run in a forked copy before the dispositions are reset.
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);

  const pid_t middle = fork();
  if (middle == 0) {
    close(report[0]);
    const pid_t program = fork();
    if (program < 0) ReportAndExit(report[1], errno);
    if (program > 0) _exit(0);
    BecomeProgram(programPath.c_str(), argv.data(), envp.data(), report[1], highestDescriptor);
  }
  const int forkError = middle < 0 ? errno : 0;
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  close(report[1]);
  if (forkError != 0) {
    close(report[0]);
    return forkError;
  }

  int status = 0;
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  // The report closes without a word when the program has been executed.
  int error = 0;
  ssize_t got = 0;
  while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

}  // namespace os
