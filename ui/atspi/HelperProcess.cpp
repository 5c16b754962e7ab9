#include "ui/atspi/HelperProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace ui::atspi {
namespace {

constexpr const char* kSender = "dbus-send";
// Every answer asked for is a word or an address: a bus that says more is
// not believed.
constexpr std::size_t kLongestReply = 4096;

// Where the search path finds `name`; empty when nowhere.
std::string OnSearchPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path && *path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const std::string folder = end > start ? folders.substr(start, end - start) : ".";
    const std::string candidate = folder + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

}  // namespace

std::unique_ptr<HelperProcess> HelperProcess::Call(const std::vector<std::string>& arguments) {
  const std::string program = OnSearchPath(kSender);
  if (program.empty()) return nullptr;
  std::vector<std::string> all{kSender, "--print-reply=literal"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) return nullptr;
  const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
  // vfork: the child runs on our pages until it execs, so that starting it
  // adds none to our memory; it calls only what is safe there.
  const pid_t pid = vfork();
  if (pid == 0) {
    if (nothing >= 0) {
      dup2(nothing, STDIN_FILENO);
      dup2(nothing, STDERR_FILENO);
    }
    dup2(output[1], STDOUT_FILENO);
    execve(program.c_str(), argv.data(), environ);
    _exit(127);
  }
  if (nothing >= 0) close(nothing);
  close(output[1]);
  if (pid < 0) {
    close(output[0]);
    return nullptr;
  }
  fcntl(output[0], F_SETFL, fcntl(output[0], F_GETFL) | O_NONBLOCK);
  return std::unique_ptr<HelperProcess>(new HelperProcess(pid, output[0]));
}

HelperProcess::~HelperProcess() {
  if (output_ >= 0) close(output_);
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
}

std::optional<std::optional<std::string>> HelperProcess::Read() {
  char buffer[512];
  for (;;) {
    const ssize_t got = read(output_, buffer, sizeof buffer);
    if (got > 0) {
      if (reply_.size() <= kLongestReply) reply_.append(buffer, std::size_t(got));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) return std::nullopt;
    break;  // the end, or a failed read
  }
  close(output_);
  output_ = -1;
  // It has closed its output: it is ending, if not gone already.
  if (reply_.size() > kLongestReply) kill(pid_, SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = 0;
  if (reply_.size() > kLongestReply || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::optional<std::string>();
  return std::optional<std::string>(reply_);
}

}  // namespace ui::atspi
