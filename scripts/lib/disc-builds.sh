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

# linux_processors LIST NATIVE: the processors of make-disc's --arch LIST, in
# its order, each once: x86-64 and arm64 when LIST is empty, x86-64 alone when
# NATIVE is yes (a disc for this machine). Fails on a processor it cannot build.
linux_processors() {
  local list=$1 processor chosen=" "
  if [ -z "$list" ]; then
    list=x86-64,arm64
    [ "$2" = yes ] && list=x86-64
  fi
  for processor in ${list//,/ }; do
    case $processor in
      x86-64 | x86_64 | amd64) processor=x86-64 ;;
      arm64 | aarch64) processor=arm64 ;;
      *) echo "error: no Linux launcher for the processor $processor (x86-64 or arm64)" >&2; return 2 ;;
    esac
    case $chosen in *" $processor "*) ;; *) chosen+="$processor " ;; esac
  done
  echo $chosen
}

# build_linux_launchers BUILD_ROOT EDITION NATIVE PROCESSORS: builds the Linux
# launcher for each of PROCESSORS (x86-64 with this machine's compiler when
# NATIVE is yes, else in its Debian 11 root), checks what each asks of the
# system, and lays out the Linux files of the disc's root in $linux_root: the
# first build's, and every other build's launcher beside its own.
build_linux_launchers() {
  local build_root=$1 edition=$2 native=$3 processor began folders=()
  for processor in $4; do
    began=$SECONDS
    if [ "$processor" = x86-64 ] && [ "$native" = yes ]; then
      echo "-- x86-64, with this machine's compiler"
      build_linux_disc_files "$build_root" "$edition"
      "$repo_root/disc/check-portable" "$linux_root"/Install.*
    else
      debian11_use "$([ "$processor" = x86-64 ] && echo amd64 || echo arm64)"
      echo "-- $processor, in $debian11_root"
      ensure_debian11_root
      debian11_build "$edition"
      linux_root="$debian11_root/disc-root/$edition"
      "$repo_root/disc/check-portable" --glibc-max 2.31 "$linux_root"/Install.*
    fi
    echo "-- $processor: $((SECONDS - began)) s"
    folders+=("$linux_root")
  done
  linux_root="$build_root/linux-disc-root"
  rm -rf "$linux_root"
  cp -a "${folders[0]}" "$linux_root"
  local folder
  for folder in "${folders[@]:1}"; do
    cp -a "$folder"/Install.* "$linux_root"/
  done
}

# build_windows_disc_files BUILD_ROOT EDITION: cross-builds Install.exe with
# the two build tools it needs from a native build, and lays out the Windows
# files of the disc's root in $windows_root.
build_windows_disc_files() {
  local host="$1/windows-host" build="$1/windows-$2"
  configure "$host" -DLAUNCHER_TESTS=OFF -DLAUNCHER_BENCH=OFF
  cmake --build "$host" --target embed-resources make-artwork
  configure_windows "$build" "$host" "$2" -DLAUNCHER_TESTS=OFF -DLAUNCHER_BENCH=OFF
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
