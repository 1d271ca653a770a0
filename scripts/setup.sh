#!/usr/bin/env bash
# Installs every Debian package the project needs, then configures and builds
# it in ./build. Safe to run again: packages already present are not fetched.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build lld pkg-config clang clang-format libclang-rt-14-dev git
  googletest libgtest-dev libgmock-dev libsqlite3-dev
  zlib1g-dev liblzma-dev lzma-dev
  libtinyxml2-dev libsimpleini-dev libzip-dev libfreexl-dev
  qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  python3 python3-openpyxl python3-xlwt
  libdvbv5-dev libudev-dev dtv-scan-tables
  dpkg-dev file lintian appstream desktop-file-utils shared-mime-info libglib2.0-bin
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

BUILD_DIR=${BUILD_DIR:-build}
# Ninja for a new folder (it starts and schedules sooner than make); a folder
# configured before keeps its generator.
generator=()
[ -f "$BUILD_DIR/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S . -B "$BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$BUILD_DIR" -j"$(nproc)"
