#!/bin/sh
# Offered by the desktop when the disc is inserted: it runs "/bin/sh autorun.sh"
# in the disc's root, so this file needs no execute bit. It starts the launcher
# built for this machine's processor from the folder this script lies in,
# passes it nothing and leaves the shell. When there is no launcher it can run,
# it says why in a window as well as on standard error, in the language the
# launcher would speak: the desktop's autorun prompt shows no standard error.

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

# The language, chosen as the launcher chooses its own: the messages locale is
# the first set of LC_ALL, LC_MESSAGES and LANG; unless it is the C locale,
# the entries of LANGUAGE come before it; the first that names a language the
# launcher speaks wins, whatever its territory, codeset or modifier. French
# when none does.
language=fr
locale=${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}
case $locale in
  '' | C | POSIX) ;;
  *)
    set -f
    old_ifs=$IFS
    IFS=:
    for wanted in ${LANGUAGE:-} $locale; do
      case ${wanted%%[._@-]*} in
        fr | en | de | es | it) language=${wanted%%[._@-]*}; break ;;
      esac
    done
    IFS=$old_ifs
    set +f
    ;;
esac

# say FRENCH ENGLISH GERMAN SPANISH ITALIAN: the text in the chosen language.
say() {
  case $language in
    en) printf '%s' "$2" ;;
    de) printf '%s' "$3" ;;
    es) printf '%s' "$4" ;;
    it) printf '%s' "$5" ;;
    *) printf '%s' "$1" ;;
  esac
}

title=$(say "Lanceur d'installation" "Installation launcher" "Installationsstarter" \
  "Lanzador de instalación" "Programma di avvio dell'installazione")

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

# The launcher's name for each processor, as the disc names it: Install.NAME.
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
  tell "$(say "Ce disque n'a pas de lanceur d'installation pour les processeurs de cet ordinateur ($processor)." \
    "This disc has no installation launcher for this computer's processors ($processor)." \
    "Dieser Datenträger hat keinen Installationsstarter für die Prozessoren dieses Computers ($processor)." \
    "Este disco no tiene lanzador de instalación para los procesadores de este equipo ($processor)." \
    "Questo disco non ha un programma di avvio dell'installazione per i processori di questo computer ($processor).")"
  exit 1
fi
if [ ! -x "$launcher" ]; then
  case ,$(findmnt -n -o OPTIONS -T "$launcher" 2>/dev/null), in
    *,noexec,*)
      tell "$(say "Le lanceur d'installation ne peut pas démarrer : ce disque est monté sans le droit d'exécuter des programmes. Montez-le avec ce droit (option « exec ») puis relancez autorun.sh." \
        "The installation launcher cannot start: this disc is mounted without the right to run programs. Mount it with that right (option \"exec\"), then run autorun.sh again." \
        "Der Installationsstarter kann nicht starten: Dieser Datenträger ist ohne das Recht eingehängt, Programme auszuführen. Hängen Sie ihn mit diesem Recht ein (Option „exec“) und starten Sie autorun.sh erneut." \
        "El lanzador de instalación no puede iniciarse: este disco está montado sin permiso para ejecutar programas. Móntelo con ese permiso (opción «exec») y vuelva a ejecutar autorun.sh." \
        "Il programma di avvio dell'installazione non può partire: questo disco è montato senza il permesso di eseguire programmi. Montalo con questo permesso (opzione «exec») ed esegui di nuovo autorun.sh.")" ;;
    *)
      tell "$(say "Le lanceur d'installation de ce disque n'a pas le droit d'être exécuté." \
        "The installation launcher on this disc is not allowed to run." \
        "Der Installationsstarter dieses Datenträgers darf nicht ausgeführt werden." \
        "El lanzador de instalación de este disco no tiene permiso de ejecución." \
        "Il programma di avvio dell'installazione di questo disco non ha il permesso di esecuzione.")" ;;
  esac
  exit 1
fi

# Whether the system's loader accepts the launcher: a launcher it refuses
# would end before its window shows, and the user would see nothing at all.
refusal=$("$launcher" --version 2>&1 >/dev/null)
status=$?
if [ "$status" -ne 0 ]; then
  needed=$(printf '%s\n' "$refusal" | sed -n "s/.*version .GLIBC_\([0-9.]*\). not found.*/\1/p" |
    sort -t. -k1,1n -k2,2n | tail -n 1)
  library=$(printf '%s\n' "$refusal" | sed -n 's/.*error while loading shared libraries: \([^:]*\):.*/\1/p' | head -n 1)
  if [ -n "$needed" ]; then
    have=$(getconf GNU_LIBC_VERSION 2>/dev/null | sed -n 's/^glibc //p')
    tell "$(say "Le lanceur d'installation ne peut pas démarrer : ce système est trop ancien. Il demande la bibliothèque C glibc $needed ou plus récente${have:+ ; ce système a la glibc $have}." \
      "The installation launcher cannot start: this system is too old. It needs the C library glibc $needed or newer${have:+; this system has glibc $have}." \
      "Der Installationsstarter kann nicht starten: Dieses System ist zu alt. Er benötigt die C-Bibliothek glibc $needed oder neuer${have:+; dieses System hat glibc $have}." \
      "El lanzador de instalación no puede iniciarse: este sistema es demasiado antiguo. Necesita la biblioteca C glibc $needed o posterior${have:+; este sistema tiene glibc $have}." \
      "Il programma di avvio dell'installazione non può partire: questo sistema è troppo vecchio. Richiede la libreria C glibc $needed o successiva${have:+; questo sistema ha glibc $have}.")"
  elif [ -n "$library" ]; then
    tell "$(say "Le lanceur d'installation ne peut pas démarrer : il manque à ce système la bibliothèque $library." \
      "The installation launcher cannot start: this system lacks the library $library." \
      "Der Installationsstarter kann nicht starten: Diesem System fehlt die Bibliothek $library." \
      "El lanzador de instalación no puede iniciarse: a este sistema le falta la biblioteca $library." \
      "Il programma di avvio dell'installazione non può partire: a questo sistema manca la libreria $library.")"
  elif [ "$status" -eq 126 ] || [ "$status" -eq 127 ]; then
    # The kernel or the loader refused the program itself.
    tell "$(say "Le lanceur d'installation ne peut pas démarrer : ce système n'exécute pas les programmes pour processeurs $processor." \
      "The installation launcher cannot start: this system does not run programs for $processor processors." \
      "Der Installationsstarter kann nicht starten: Dieses System führt keine Programme für $processor-Prozessoren aus." \
      "El lanzador de instalación no puede iniciarse: este sistema no ejecuta programas para procesadores $processor." \
      "Il programma di avvio dell'installazione non può partire: questo sistema non esegue programmi per processori $processor.")"
  else
    first=$(printf '%s\n' "$refusal" | head -n 1)
    tell "$(say "Le lanceur d'installation ne démarre pas sur ce système : $first" \
      "The installation launcher does not start on this system: $first" \
      "Der Installationsstarter startet auf diesem System nicht: $first" \
      "El lanzador de instalación no se inicia en este sistema: $first" \
      "Il programma di avvio dell'installazione non parte su questo sistema: $first")"
  fi
  exit 1
fi
if [ -n "$caller_path_set" ]; then PATH=$caller_path; else unset PATH; fi
exec "$launcher"
