# Shared by the scripts: find the repository, install missing Debian packages, configure and build.
set -euo pipefail

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Packages that building the launcher and mastering its disc image need. The
# launcher carries its own face: fonts-dejavu-extra is its source, fonttools
# cuts it down, and FreeType reads it from memory at run time.
build_packages=(
  build-essential cmake ninja-build pkg-config
  libcairo2-dev libfreetype-dev libjpeg-dev libx11-dev libxext-dev libxrandr-dev
  # The Wayland back-end: the client libraries, wayland-scanner and the
  # protocols' XML it generates code from.
  libwayland-dev libwayland-bin wayland-protocols libxkbcommon-dev
  fonts-dejavu-core fonts-dejavu-extra fonttools
  xorriso
  # Headers only: the accessibility toolkit, its bridge and D-Bus are loaded
  # at run time, when the desktop asks for accessibility.
  libatk1.0-dev libatk-bridge2.0-dev libdbus-1-dev
)

# What scripts/run-demo needs beyond building: mounting the image without a
# kernel ISO 9660 driver, and a virtual display with a screenshot when there
# is no real one.
run_packages=(
  "${build_packages[@]}"
  fuseiso xvfb openbox xdotool x11-utils imagemagick xdg-utils
)

# What scripts/test needs: the test and benchmark libraries, the fuzzer's
# compiler, and the tools the end-to-end and disc tests drive (the screen
# reader's test: a private session bus, the accessibility bus and pyatspi).
test_packages=(
  "${run_packages[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev libxfixes-dev libxtst-dev
  clang libclang-rt-dev
  x11-apps strace shared-mime-info libglib2.0-bin valgrind zenity
  osslsigncode openssl
  # The disc's launcher built in a Debian 11 root; Install.exe signed with a
  # key in a PKCS#11 token and dated by a local time-stamping authority.
  mmdebstrap softhsm2 libengine-pkcs11-openssl python3
  dbus-daemon dbus-bin at-spi2-core libatk-bridge2.0-0 python3-pyatspi
  # The Wayland desktop tests: sway headless, its screenshots and keys, and
  # mutter headless for the smoke test.
  sway grim wtype mutter
  # The screen reader's desktop test: Orca speaking through speech-dispatcher.
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
)

# The MinGW-w64 cross compiler: all that building Install.exe (32-bit) for a
# disc needs.
mingw_packages=(g++-mingw-w64-i686-posix)

# And the Windows builds' tests: the 64-bit compiler, GoogleTest's sources to
# cross-build, Wine to run them (32-bit Wine is of the i386 architecture, which
# ensure_packages adds to dpkg), and the locale sources from which the tests
# make a French and an English system for it.
windows_packages=(
  "${mingw_packages[@]}" g++-mingw-w64-x86-64-posix googletest wine wine64 wine32:i386 locales
)

# How long apt waits for another apt or dpkg to let go of its lock, rather
# than failing at once.
apt_lock_wait=(-o DPkg::Lock::Timeout=600)

# A package counts as installed under its own name or when an installed
# package provides it: Debian 13 and Ubuntu 24.04 renamed libraries for 64-bit
# time (libatk-bridge2.0-0t64 provides libatk-bridge2.0-0).
ensure_packages() {
  local missing=() provided
  provided=$(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' 2>/dev/null |
    sed -n 's/^ii *|//p' | tr ',' '\n' | sed 's/^ *//; s/[ :].*//')
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
      grep -qxF -- "$p" <<<"$provided" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "error: these packages are missing and I am neither root nor able to use sudo:" >&2
      echo "  apt-get install ${missing[*]}" >&2
      exit 1
    fi
  fi
  if [[ " ${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "Adding the i386 architecture to dpkg, for 32-bit Wine"
    "${sudo[@]}" dpkg --add-architecture i386
  fi
  "${sudo[@]}" apt-get "${apt_lock_wait[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${apt_lock_wait[@]}" install -y -qq --no-install-recommends \
    "${missing[@]}"
}

# How the programs on a disc are built. Optimised for size: the launcher runs
# once per insertion, and each page of code it need not read in and map
# shortens its start more than the fastest code would (-Os keeps about 200 kB
# less of the program resident than -O3, with no slower start).
disc_build_type=MinSizeRel

# configure BUILD_DIR [CMAKE_ARGS...]
configure() {
  local dir=$1
  shift
  cmake -S "$repo_root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# configure_windows BUILD_DIR HOST_BUILD_DIR EDITION PROCESSOR [CMAKE_ARGS...]:
# the cross build of one edition for Windows on PROCESSOR (i686, the disc's,
# or x86_64), whose build tools come from the native build in HOST_BUILD_DIR.
configure_windows() {
  local dir=$1 host=$2 edition=$3 processor=$4
  shift 4
  # -O2: GCC 12 at -O3 warns falsely about overlapping copies inside std::string.
  configure "$dir" -DCMAKE_TOOLCHAIN_FILE="$repo_root/cmake/MinGW-w64-$processor.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DLAUNCHER_HOST_TOOLS="$host" -DLAUNCHER_EDITION="$edition" "$@"
}

# configure_and_build BUILD_DIR [CMAKE_ARGS...]
configure_and_build() {
  configure "$@"
  cmake --build "$1"
}
