# A virtual desktop for the scripts that drive the launcher by hand: Xvfb,
# and openbox once it manages windows. Sourced after common.sh; needs the
# run packages (xvfb, openbox, xdotool, x11-utils).

# start_desktop SCRATCH: starts Xvfb and openbox (openbox's own files go to
# SCRATCH), exports DISPLAY and adds both process ids to the caller's
# `started` array, the server first. Returns once openbox manages windows;
# exits when either program fails to get there.
start_desktop() {
  local scratch=$1 number=
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
  started+=($!)
  for _ in $(seq 100); do
    if grep -q . "$scratch/display"; then break; fi
    sleep 0.1
  done
  number=$(head -n 1 "$scratch/display")
  [ -n "$number" ] || { echo "error: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$number"
  XDG_CONFIG_HOME="$scratch" XDG_CACHE_HOME="$scratch" XDG_DATA_HOME="$scratch" \
    openbox --sm-disable >/dev/null 2>&1 &
  started+=($!)
  wait_for_window_manager
}

# The window an X property of `target` (-root or -id WINDOW) names, if any.
property_window() {
  xprop "$@" -notype 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p'
}

# Whether a window manager has announced itself: the root names a check
# window, and that window names itself.
window_manager_announced() {
  local check
  check=$(property_window -root _NET_SUPPORTING_WM_CHECK)
  [ -n "$check" ] && [ "$(property_window -id "$check" _NET_SUPPORTING_WM_CHECK)" = "$check" ]
}

# openbox announces itself before its start-up is over, and a window mapped
# in that gap is never managed: its map request is lost. A probe window that
# gets managed (it gains WM_STATE) and, once closed, leaves the client list
# shows the manager at work; a probe whose request was lost is replaced.
window_manager_manages() {
  local name="window-manager-probe-$$" probe managed window
  for _ in $(seq 15); do
    xmessage -name "$name" -geometry +0+0 probe >/dev/null 2>&1 &
    probe=$!
    managed=
    for _ in $(seq 10); do
      for window in $(xdotool search --classname "^$name\$" 2>/dev/null); do
        if xprop -id "$window" WM_STATE 2>/dev/null | grep -q "window state"; then
          managed=$(printf '0x%x' "$window")
        fi
      done
      if [ -n "$managed" ]; then break; fi
      sleep 0.1
    done
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    if [ -n "$managed" ]; then
      for _ in $(seq 150); do
        if ! xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -qw "$managed"; then return 0; fi
        sleep 0.1
      done
      return 1
    fi
  done
  return 1
}

# Waits until the window manager has announced itself and manages windows;
# exits when it does neither within 15 s.
wait_for_window_manager() {
  for _ in $(seq 150); do
    if window_manager_announced; then break; fi
    sleep 0.1
  done
  window_manager_announced || { echo "error: openbox did not take the screen" >&2; exit 1; }
  window_manager_manages || { echo "error: openbox took the screen but manages no window" >&2; exit 1; }
}
