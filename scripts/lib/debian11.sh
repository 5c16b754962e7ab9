# The Debian 11 root in which the disc's launcher is built, so that it loads
# on every desktop with glibc 2.31 or newer (Debian 11, Ubuntu 20.04 and
# later). Made once under build/ with mmdebstrap and kept there. Needs root.
debian11_root="$repo_root/build/debian11-root"
debian11_packages=g++,cmake,ninja-build,pkg-config,libx11-dev,libxrandr-dev,libcairo2-dev,libfontconfig-dev,libjpeg62-turbo-dev,libxext-dev,libfreetype-dev,fonts-dejavu-core,fonts-dejavu-extra,fonttools,libatk1.0-dev,libatk-bridge2.0-dev,libdbus-1-dev,libwayland-dev,libwayland-bin,wayland-protocols,libxkbcommon-dev

require_root() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "error: building in the Debian 11 root needs root (try: sudo $0)" >&2
    exit 1
  fi
}

ensure_debian11_root() {
  if [ -f "$debian11_root/.complete" ]; then
    ensure_debian11_packages
    return 0
  fi
  require_root
  # mmdebstrap fetches every package in one apt run and unpacks them in one
  # go: about a quarter of debootstrap's time here.
  ensure_packages mmdebstrap
  local partial="$debian11_root.partial"
  rm -rf "$partial"
  mkdir -p "$(dirname "$debian11_root")"
  echo "Making the Debian 11 root in $debian11_root (once; a few minutes; log: $partial.log)"
  if ! mmdebstrap --variant=minbase --include="$debian11_packages" bullseye "$partial" 2>&1 |
    tee "$partial.log" | sed -u -n 's/^I: /  /p'; then
    echo "error: could not make the Debian 11 root; see $partial.log" >&2
    exit 1
  fi
  touch "$partial/.complete"
  mv "$partial" "$debian11_root"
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
# (but for the dates the build stamps).
debian11_run() {
  chroot "$debian11_root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
    ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH"} "$@"
}

# debian11_build EDITION: builds the disc's files of EDITION in the root and
# lays them out in $debian11_root/disc-root/EDITION. The sources are copied in
# with their dates, so a second build only compiles what changed.
debian11_build() {
  local edition=$1
  rm -rf "$debian11_root/src"
  mkdir -p "$debian11_root/src"
  tar -C "$repo_root" --exclude=./build --exclude=./.git -cf - . | tar -C "$debian11_root/src" -xf -
  debian11_run cmake -S /src -B "/build/$edition" -G Ninja -DCMAKE_BUILD_TYPE="$disc_build_type" \
    -DLAUNCHER_EDITION="$edition" -DLAUNCHER_TESTS=OFF -DLAUNCHER_BENCH=OFF >/dev/null
  debian11_run cmake --build "/build/$edition" --target Install artwork
  rm -rf "$debian11_root/disc-root/$edition"
  debian11_run cmake --install "/build/$edition" --component disc --prefix "/disc-root/$edition" >/dev/null
}
