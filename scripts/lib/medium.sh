# A disc image used as a user's desktop uses a medium: mounted read-only,
# its autorun.sh run in its root as the desktop runs it. Sourced after
# common.sh and desktop.sh; needs the run packages.

started=()
mount_point=
mounted=
medium_scratch=$(mktemp -d)
medium_cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  case $mounted in
    loop) umount "$mount_point" ;;
    fuse) fusermount -u "$mount_point" ;;
  esac
  [ -z "$mount_point" ] || rmdir "$mount_point" 2>/dev/null || true
  rm -rf "$medium_scratch"
}
trap medium_cleanup EXIT

# mount_medium IMAGE: mounts IMAGE read-only on a fresh folder, named in
# $mount_point: a loop mount where the kernel reads ISO 9660, else FUSE.
# Returns non-zero when neither works.
mount_medium() {
  mount_point=$(mktemp -d)
  if [ "$(id -u)" -eq 0 ] && mount -o loop,ro -t iso9660 "$1" "$mount_point" 2>/dev/null; then
    mounted=loop
  elif fuseiso "$1" "$mount_point" 2>/dev/null; then
    mounted=fuse
  else
    return 1
  fi
  echo "Mounted it on $mount_point ($mounted)"
}

# run_autorun DISC SCREENSHOT: runs DISC's autorun.sh in DISC as the desktop
# does ("/bin/sh autorun.sh"), on this display; without one, on a virtual
# one, and saves a screenshot of the launcher's window to SCREENSHOT.
run_autorun() {
  local disc=$1 shot=$2
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    (cd "$disc" && exec /bin/sh autorun.sh)
    return
  fi

  echo "No display here: running the launcher on a virtual one."
  start_desktop "$medium_scratch"
  # The subshell becomes the shell, which becomes the launcher: $! is its pid.
  (cd "$disc" && exec /bin/sh autorun.sh) &
  local launcher=$! shown='' window
  started=("$launcher" "${started[@]}")
  # Wait until the launcher's window is on screen (viewable), then let the
  # window manager finish framing it.
  for _ in $(seq 150); do
    for window in $(xdotool search --pid "$launcher" 2>/dev/null); do
      xwininfo -id "$window" 2>/dev/null | grep -q IsViewable && shown=$window
    done
    [ -n "$shown" ] && break
    kill -0 "$launcher" 2>/dev/null || { echo "error: the launcher ended before showing its window" >&2; exit 1; }
    sleep 0.1
  done
  [ -n "$shown" ] || { echo "error: the launcher's window did not appear" >&2; exit 1; }
  sleep 0.5
  import -window root "$shot"
  echo "Screenshot of the launcher: $shot"
}
