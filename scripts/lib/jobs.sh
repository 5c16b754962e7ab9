# Long steps that end when the script is told to stop, and locks that keep two
# runs out of one folder. Sourced after common.sh.
#
# Each step runs as a job of its own process group (job control), so that
# stopping it ends everything it started (cmake, ninja, the compilers,
# xorriso), whatever they do with the signal, and the script can clean up.
# Bash runs a trap only once the command in the foreground has ended: a step
# in the background, waited for, lets the trap run at once.
set -m
running_job=

# run_job COMMAND...: runs COMMAND (a program or a function) as such a job and
# returns its status.
run_job() {
  "$@" &
  running_job=$!
  local status=0
  wait "$running_job" || status=$?
  running_job=
  return "$status"
}

# stop_running_job: ends the running job's process group: asked first, then
# forced after five seconds.
stop_running_job() {
  [ -n "$running_job" ] || return 0
  kill -TERM -- -"$running_job" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 -- -"$running_job" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL -- -"$running_job" 2>/dev/null || true
  wait "$running_job" 2>/dev/null || true
  running_job=
}

# stop_on_signals: SIGINT and SIGTERM end the running job and then the script,
# with the status a shell gives a command the signal ended (its EXIT trap
# cleans up).
stop_on_signals() {
  trap 'trap "" INT TERM; echo "Stopped." >&2; stop_running_job; exit 130' INT
  trap 'trap "" INT TERM; echo "Stopped." >&2; stop_running_job; exit 143' TERM
}

# lock_folder LOCK_FILE WHAT: holds LOCK_FILE for as long as this script runs,
# or fails naming WHAT when another run holds it.
lock_folder() {
  local fd
  exec {fd}>>"$1"
  if ! flock -n "$fd"; then
    echo "error: another run is using $2 (it holds $1); wait for it to end, or give this one another folder" >&2
    exit 1
  fi
}
