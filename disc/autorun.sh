#!/bin/sh
# Offered by the desktop when the disc is inserted: it runs "/bin/sh autorun.sh"
# in the disc's root, so this file needs no execute bit. It starts the launcher
# built for this machine's processor from the folder this script lies in,
# passes it nothing and leaves the shell. When there is no launcher it can run,
# it says why in a window as well as on standard error: the desktop's autorun
# prompt shows no standard error.

# The system's tools, whatever search path the caller had: an empty or relative
# entry would take a folder of the disc for a folder of tools. The launcher
# gets the caller's path back.
caller_path_set=${PATH+set}
caller_path=${PATH-}
PATH=/usr/local/bin:/usr/bin:/bin
export PATH

# The folder of this script, cut from $0 by the shell itself: a command
# substitution would drop the newlines a mount point's name may end with.
case $0 in
  */*) here=${0%/*} ;;
  *) here=. ;;
esac
[ -n "$here" ] || here=/

title="Lanceur d'installation"

# The core fonts of xmessage know Latin-1, not UTF-8.
latin1() { printf '%s' "$1" | iconv -f UTF-8 -t ISO-8859-1//TRANSLIT; }

# tell MESSAGE: on standard error, and in a window with the first of the
# desktop's dialog tools that is there; returns once the window is closed.
tell() {
  printf 'autorun.sh: %s\n' "$1" >&2
  [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || return 0
  if command -v zenity >/dev/null 2>&1; then
    zenity --error --no-markup --title="$title" --text="$1" 2>/dev/null
  elif command -v kdialog >/dev/null 2>&1; then
    kdialog --title "$title" --error "$1"
  elif [ -n "${DISPLAY:-}" ] && command -v xmessage >/dev/null 2>&1; then
    LC_ALL=C xmessage -center -xrm '*titleEncoding: STRING' -xrm '*international: false' \
      -fn '-*-helvetica-medium-r-normal--14-*-*-*-p-*-iso8859-1' \
      -title "$(latin1 "$title")" -buttons OK:0 -default OK "$(latin1 "$1")"
  fi
}

case $(uname -m) in
  x86_64 | amd64) processor=x86_64 ;;
  aarch64 | arm64) processor=aarch64 ;;
  i?86) processor=i686 ;;
  *) processor=$(uname -m) ;;
esac
# A disc mastered without Rock Ridge shows its names in lower case.
launcher=
for name in Install install; do
  if [ -f "$here/$name.$processor" ]; then
    launcher=$here/$name.$processor
    break
  fi
done
if [ -z "$launcher" ]; then
  tell "Ce disque n'a pas de lanceur d'installation pour les processeurs de cet ordinateur ($processor)."
  exit 1
fi
if [ ! -x "$launcher" ]; then
  case ,$(findmnt -n -o OPTIONS -T "$launcher" 2>/dev/null), in
    *,noexec,*)
      tell "Le lanceur d'installation ne peut pas démarrer : ce disque est monté sans le droit d'exécuter des programmes. Montez-le avec ce droit (option « exec ») puis relancez autorun.sh." ;;
    *)
      tell "Le lanceur d'installation de ce disque n'a pas le droit d'être exécuté." ;;
  esac
  exit 1
fi
if [ -n "$caller_path_set" ]; then PATH=$caller_path; else unset PATH; fi
exec "$launcher"
