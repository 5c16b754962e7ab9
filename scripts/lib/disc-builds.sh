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

# build_windows_disc_files BUILD_ROOT EDITION: cross-builds Install.exe with
# the two build tools it needs from a native build, and lays out the Windows
# files of the disc's root in BUILD_ROOT/windows-EDITION/disc-root.
build_windows_disc_files() {
  local host="$1/windows-host" build="$1/windows-$2"
  configure "$host" -DLAUNCHER_TESTS=OFF -DLAUNCHER_BENCH=OFF
  cmake --build "$host" --target embed-resources make-artwork
  configure_windows "$build" "$host" "$2" -DLAUNCHER_TESTS=OFF -DLAUNCHER_BENCH=OFF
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
