# The builds of the disc's own files, for scripts/make-disc: only the launcher
# of one edition and its disc files, no tests and no Wine. Sourced after
# common.sh.

# build_linux_disc_files BUILD_ROOT EDITION: builds the launcher with this
# machine's compiler and lays out the Linux files of the disc's root in
# BUILD_ROOT/linux-EDITION/disc-root.
build_linux_disc_files() {
  local build="$1/linux-$2"
  configure "$build" -DCMAKE_BUILD_TYPE="$disc_build_type" -DLAUNCHER_EDITION="$2" \
    -DLAUNCHER_TESTS=OFF -DLAUNCHER_BENCH=OFF
  cmake --build "$build" --target Install artwork
  rm -rf "$build/disc-root"
  cmake --install "$build" --component disc --prefix "$build/disc-root" >/dev/null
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

# debian11_architectures PROCESSORS NATIVE: the Debian architectures of the
# roots that the Linux launchers of PROCESSORS are built in (all but a native
# x86-64 build).
debian11_architectures() {
  local processor
  for processor in $1; do
    case $processor in
      x86-64) [ "$2" = yes ] || echo amd64 ;;
      arm64) echo arm64 ;;
    esac
  done
}

# build_linux_launchers BUILD_ROOT EDITION NATIVE PROCESSORS: builds the Linux
# launcher for each of PROCESSORS (x86-64 with this machine's compiler when
# NATIVE is yes, else in its Debian 11 root), checks what each asks of the
# system, and lays out the Linux files of the disc's root in $linux_root: the
# first build's, and every other build's launcher beside its own.
build_linux_launchers() {
  local build_root=$1 edition=$2 native=$3 processor began root folders=()
  for processor in $4; do
    began=$SECONDS
    if [ "$processor" = x86-64 ] && [ "$native" = yes ]; then
      echo "-- x86-64, with this machine's compiler"
      run_job build_linux_disc_files "$build_root" "$edition"
      root="$build_root/linux-$edition/disc-root"
      report_native_floor "$root"/Install.*
    else
      debian11_use "$([ "$processor" = x86-64 ] && echo amd64 || echo arm64)"
      echo "-- $processor, in $debian11_root"
      run_job debian11_disc_launcher "$edition"
      root="$debian11_root/disc-root/$edition"
    fi
    echo "-- $processor: $((SECONDS - began)) s"
    folders+=("$root")
  done
  linux_root="$build_root/linux-disc-root"
  rm -rf "$linux_root"
  cp -a "${folders[0]}" "$linux_root"
  local folder
  for folder in "${folders[@]:1}"; do
    cp -a "$folder"/Install.* "$linux_root"/
  done
}

# report_native_floor LAUNCHER: what a launcher built with this machine's
# compiler asks of the system, and the oldest C library it starts with.
report_native_floor() {
  local portability floor
  portability=$("$repo_root/disc/check-portable" "$1")
  echo "$portability"
  floor=$(sed -n 's/^highest GLIBC_: //p' <<<"$portability")
  echo "This Linux launcher needs glibc $floor or newer: built with --native, it does not start on" \
    "systems with an older C library (Debian 11 and Ubuntu 20.04 have 2.31; without --native it is built for them)."
}

# build_windows_disc_files BUILD_ROOT EDITION: cross-builds Install.exe (32-bit) with
# the two build tools it needs from a native build, and lays out the Windows
# files of the disc's root in BUILD_ROOT/windows-EDITION/disc-root.
build_windows_disc_files() {
  local host="$1/windows-host" build="$1/windows-$2"
  configure "$host" -DLAUNCHER_TESTS=OFF -DLAUNCHER_BENCH=OFF
  cmake --build "$host" --target embed-resources make-artwork
  configure_windows "$build" "$host" "$2" i686 -DLAUNCHER_TESTS=OFF -DLAUNCHER_BENCH=OFF
  cmake --build "$build" --target Install
  rm -rf "$build/disc-root"
  cmake --install "$build" --component disc --prefix "$build/disc-root" >/dev/null
}

# How long a signature may take, the time-stamping authority's answer
# included: a silent authority fails the run instead of holding it.
signing_time_limit=120

# sign_program PROGRAM OSSLSIGNCODE_OPTIONS...: signs a Windows program in
# place (Authenticode, SHA-256) with the certificate and key the options name,
# dated SOURCE_DATE_EPOCH so that signing it again gives the same bytes (but
# for a time-stamping authority's own date). A signature or a timestamp that
# fails fails here, its reason shown, and leaves the program as it was.
sign_program() {
  local program=$1 signed="$1.signed"
  shift
  rm -f "$signed"
  if ! timeout "$signing_time_limit" osslsigncode sign "$@" -h sha256 -n "$(basename "$program")" \
    ${SOURCE_DATE_EPOCH:+-time "$SOURCE_DATE_EPOCH"} -in "$program" -out "$signed" >"$signed.log" 2>&1; then
    cat "$signed.log" >&2
    rm -f "$signed" "$signed.log"
    echo "error: $(basename "$program") could not be signed (or its signature dated): see above; no image was made" >&2
    return 1
  fi
  rm -f "$signed.log"
  mv "$signed" "$program"
  echo "Signed $program"
}

# The content as it was checked, in a private folder that no one else can
# change: hard links to its files where its file system allows (a file
# swapped in the content afterwards is not the one linked), else copies. Links
# within it are made relative, leading to the same file inside the copy.
#   stage_content CONTENT_DIR STAGE_DIR
stage_content() {
  local from=$1 to=$2 link target
  rm -rf "$to"
  if ! cp -a --link -- "$from" "$to" 2>/dev/null; then
    rm -rf "$to"
    echo "Copying the content (hard links to it are not allowed here)"
    cp -a -- "$from" "$to"
  fi
  while IFS= read -r -d '' link; do
    target=$(realpath -e -- "$from/${link#"$to"/}" 2>/dev/null) || continue
    case $target in
      "$from" | "$from"/*)
        ln -sfn -- "$(realpath -m --relative-to="$(dirname -- "$link")" -- "$to${target#"$from"}")" "$link" ;;
    esac
  done < <(find "$to" -type l -print0)
}

# smallest_medium SIZE: the smallest recordable disc an image of SIZE bytes
# fits on, by their capacities in 2048-byte sectors.
smallest_medium() {
  local sectors=$((($1 + 2047) / 2048))
  if [ "$sectors" -le 360000 ]; then
    echo "a CD (700 MB)"
  elif [ "$sectors" -le 2295104 ]; then
    echo "a DVD (4.7 GB)"
  elif [ "$sectors" -le 4173824 ]; then
    echo "a dual-layer DVD (8.5 GB)"
  else
    echo "too large for a DVD"
  fi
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
