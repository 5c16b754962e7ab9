# The builds of the disc's own files, for scripts/make-disc: only the launcher
# of one edition and its disc files, no tests and no Wine. Sourced after
# common.sh.

# build_linux_disc_files BUILD_ROOT EDITION: builds the launcher with this
# machine's compiler and lays out the Linux files of the disc's root in
# $linux_root.
build_linux_disc_files() {
  local build="$1/linux-$2"
  configure "$build" -DCMAKE_BUILD_TYPE="$disc_build_type" -DLAUNCHER_EDITION="$2" \
    -DLAUNCHER_TESTS=OFF -DLAUNCHER_BENCH=OFF
  cmake --build "$build" --target Install artwork
  linux_root="$build/disc-root"
  rm -rf "$linux_root"
  cmake --install "$build" --component disc --prefix "$linux_root" >/dev/null
}

# build_windows_disc_files BUILD_ROOT EDITION: cross-builds Install.exe (32-bit) with
# the two build tools it needs from a native build, and lays out the Windows
# files of the disc's root in $windows_root.
build_windows_disc_files() {
  local host="$1/windows-host" build="$1/windows-$2"
  configure "$host" -DLAUNCHER_TESTS=OFF -DLAUNCHER_BENCH=OFF
  cmake --build "$host" --target embed-resources make-artwork
  configure_windows "$build" "$host" "$2" i686 -DLAUNCHER_TESTS=OFF -DLAUNCHER_BENCH=OFF
  cmake --build "$build" --target Install
  windows_root="$build/disc-root"
  rm -rf "$windows_root"
  cmake --install "$build" --component disc --prefix "$windows_root" >/dev/null
}

# sign_program PROGRAM CERTIFICATE KEY: signs a Windows program in place
# (Authenticode, SHA-256), dated SOURCE_DATE_EPOCH so that signing it again
# gives the same bytes.
sign_program() {
  local program=$1 signed="$1.signed"
  rm -f "$signed"
  osslsigncode sign -certs "$2" -key "$3" -h sha256 -n "$(basename "$program")" \
    ${SOURCE_DATE_EPOCH:+-time "$SOURCE_DATE_EPOCH"} -in "$program" -out "$signed" >/dev/null
  mv "$signed" "$program"
  echo "Signed $program"
}

# What each edition's hot spots start, from the disc's root, one edition a
# line (the launcher's windows and their click handlers say the same).
edition_programs() {
  sed -n "s/^$1[[:space:]]*//p" "$repo_root/disc/edition-programs"
}

# is_windows_program FILE: whether FILE starts as a Windows program does (an
# MZ header whose offset at 0x3c leads to a PE signature).
is_windows_program() {
  local offset
  [ "$(head -c 2 -- "$1")" = MZ ] || return 1
  offset=$(od -A n -t u4 -j 60 -N 4 -- "$1" | tr -d ' ')
  [ -n "$offset" ] && [ "$(od -A n -c -j "$offset" -N 4 -- "$1" | tr -d ' ')" = 'PE\0\0' ]
}

# warn_missing_programs EDITION CONTENT_DIR: names each program the edition
# starts that CONTENT_DIR lacks, and those that are Windows programs.
warn_missing_programs() {
  local program
  for program in $(edition_programs "$1"); do
    if [ ! -f "$2/$program" ]; then
      echo "warning: $2/$program is missing: the $1 window starts it" >&2
    elif is_windows_program "$2/$program"; then
      echo "$program: a Windows program (started through Wine on Linux, where Wine is installed)"
    else
      echo "$program: a program or script for Linux"
    fi
  done
}
