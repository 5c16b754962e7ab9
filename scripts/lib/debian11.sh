# The Debian 11 roots in which the disc's launchers are built, so that they
# load on every desktop with glibc 2.31 or newer (Debian 11, Ubuntu 20.04 and
# later): one for x86-64 (amd64) and one for arm64, whose programs run here
# through qemu-user (scripts/lib/emulation.sh). Each is made once under build/
# with mmdebstrap and kept there. Needs root. Sourced after common.sh.
source "$repo_root/scripts/lib/emulation.sh"

# debian11_use ARCHITECTURE: the root the functions below work in, by its
# Debian architecture: amd64 (the default) or arm64.
debian11_use() {
  debian11_arch=$1
  case $1 in
    amd64) debian11_root="$repo_root/build/debian11-root" ;;
    arm64) debian11_root="$repo_root/build/debian11-arm64-root" ;;
    *) echo "error: no Debian 11 root for $1" >&2; exit 2 ;;
  esac
}
debian11_use amd64
debian11_packages=g++,cmake,ninja-build,pkg-config,libx11-dev,libxrandr-dev,libcairo2-dev,libfontconfig-dev,libjpeg62-turbo-dev,libxext-dev,libfreetype-dev,fonts-dejavu-core,fonts-dejavu-extra,fonttools,libatk1.0-dev,libatk-bridge2.0-dev,libdbus-1-dev,libwayland-dev,libwayland-bin,wayland-protocols,libxkbcommon-dev

require_root() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "error: building in the Debian 11 root needs root (try: sudo $0)" >&2
    exit 1
  fi
}

ensure_debian11_root() {
  if [ -f "$debian11_root/.complete" ]; then
    [ -c "$debian11_root/dev/null" ] || make_device_nodes "$debian11_root"
    ensure_debian11_packages
    return 0
  fi
  require_root
  # mmdebstrap fetches every package in one apt run and unpacks them in one
  # go: about a quarter of debootstrap's time here.
  ensure_packages mmdebstrap
  local partial="$debian11_root.partial" mount
  # A run stopped while mmdebstrap worked may have left its mounts (/proc,
  # /sys, /dev) in the partial root: undone first, and never crossed.
  while read -r mount; do umount -l "$mount" 2>/dev/null || true; done < <(
    findmnt -rn -o TARGET | grep -F "$partial/" | sort -r)
  rm -rf --one-file-system "$partial"
  mkdir -p "$(dirname "$debian11_root")"
  echo "Making the Debian 11 root in $debian11_root (once; a few minutes; log: $partial.log)"
  local make=(mmdebstrap --variant=minbase --arch="$debian11_arch" --include="$debian11_packages")
  if [ "$debian11_arch" = arm64 ]; then
    # The security suite has no arm64 index on every mirror (it answered 404
    # here): bullseye and bullseye-updates carry what the build needs.
    make=(with_arm64_emulation "${make[@]}" --setup-hook='sed -i "/-security/d" "$1/etc/apt/sources.list"')
  fi
  if ! "${make[@]}" bullseye "$partial" 2>&1 |
    tee "$partial.log" | sed -u -n 's/^I: /  /p'; then
    echo "error: could not make the Debian 11 root; see $partial.log" >&2
    exit 1
  fi
  [ -c "$partial/dev/null" ] || make_device_nodes "$partial"
  touch "$partial/.complete"
  mv "$partial" "$debian11_root"
}

# make_device_nodes ROOT: the device nodes programs open, which mmdebstrap
# cannot make in the arm64 root's user namespace.
make_device_nodes() {
  require_root
  local node name major minor
  for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
    IFS=: read -r name major minor <<<"$node"
    rm -f "$1/dev/$name"
    mknod -m 666 "$1/dev/$name" c "$major" "$minor"
  done
  mkdir -p "$1/dev/pts" "$1/dev/shm"
  ln -sfn /proc/self/fd "$1/dev/fd"
  ln -sfn /proc/self/fd/0 "$1/dev/stdin"
  ln -sfn /proc/self/fd/1 "$1/dev/stdout"
  ln -sfn /proc/self/fd/2 "$1/dev/stderr"
}

# A root made before a package joined the list gets it now.
ensure_debian11_packages() {
  local missing=()
  for p in ${debian11_packages//,/ }; do
    debian11_run dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  require_root
  echo "Installing in the Debian 11 root: ${missing[*]}"
  debian11_run apt-get update -qq
  debian11_run DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null
}

# debian11_run COMMAND...: runs COMMAND inside the root with a clean environment
# (but for the dates the build stamps and the number of jobs it may run).
debian11_run() {
  local emulation=()
  [ "$debian11_arch" = arm64 ] && emulation=(with_arm64_emulation)
  "${emulation[@]}" chroot "$debian11_root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LC_ALL=C.UTF-8 ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH"} \
    ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL="$CMAKE_BUILD_PARALLEL_LEVEL"} "$@"
}

# debian11_copy_sources: the sources as /src in the root, with their dates.
debian11_copy_sources() {
  rm -rf "$debian11_root/src"
  mkdir -p "$debian11_root/src"
  tar -C "$repo_root" --exclude=./build --exclude=./.git -cf - . | tar -C "$debian11_root/src" -xf -
}

# debian11_build EDITION [CMAKE_ARGS...]: builds the disc's files of EDITION in the root and
# lays them out in $debian11_root/disc-root/EDITION. The sources are copied in
# with their dates, so a second build only compiles what changed.
debian11_build() {
  local edition=$1
  shift
  debian11_copy_sources
  debian11_run cmake -S /src -B "/build/$edition" -G Ninja -DCMAKE_BUILD_TYPE="$disc_build_type" \
    -DLAUNCHER_EDITION="$edition" -DLAUNCHER_TESTS=OFF -DLAUNCHER_BENCH=OFF "$@" >/dev/null
  # The compiler names the sources by their place in the root: named by their
  # place in the repository, an error points at the file to mend.
  debian11_run cmake --build "/build/$edition" --target Install artwork 2>&1 | sed -u 's#\(^\|[ (]\)/src/#\1#g'
  rm -rf "$debian11_root/disc-root/$edition"
  debian11_run cmake --install "/build/$edition" --component disc --prefix "/disc-root/$edition" >/dev/null
}

# debian11_disc_launcher EDITION: the disc's Linux files of EDITION as the
# default scripts/make-disc builds them, in $debian11_root/disc-root/EDITION,
# and the check that its launcher loads on every system it is for.
debian11_disc_launcher() {
  ensure_debian11_root
  debian11_build "$1"
  "$repo_root/disc/check-portable" --glibc-max 2.31 "$debian11_root/disc-root/$1"/Install.*
}
