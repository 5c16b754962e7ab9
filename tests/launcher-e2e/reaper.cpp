// Runs a program as the reaper of everything it leaves behind: the programs
// it starts and lets go of come here instead of to process 1, which in a
// container may never wait for them. Exits once the program and every orphan
// have ended, with the program's exit status (128 + the signal when a signal
// ended it).
//   reaper PROGRAM [ARGUMENT...]
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2) {
    fputs("usage: reaper PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
    fprintf(stderr, "reaper: prctl: %s\n", strerror(errno));
    return 1;
  }
  const pid_t program = fork();
  if (program < 0) {
    fprintf(stderr, "reaper: fork: %s\n", strerror(errno));
    return 1;
  }
  if (program == 0) {
    execvp(argv[1], argv + 1);
    fprintf(stderr, "reaper: %s: %s\n", argv[1], strerror(errno));
    _exit(127);
  }
  int result = 1;
  for (;;) {
    int status = 0;
    const pid_t ended = wait(&status);
    if (ended < 0) {
      if (errno == EINTR) continue;
      break;  // ECHILD: nothing is left
    }
    if (ended == program) result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return result;
}
