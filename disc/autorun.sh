#!/bin/sh
# Offered by the desktop when the disc is inserted: it runs "/bin/sh autorun.sh"
# in the disc's root, so this file needs no execute bit. It starts the launcher
# built for this machine's processor from the folder this script lies in,
# passes it nothing and leaves the shell.
here=$(dirname -- "$0")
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
  echo "autorun.sh: ce disque n'a pas de programme pour les processeurs $processor" >&2
  exit 1
fi
exec "$launcher"
