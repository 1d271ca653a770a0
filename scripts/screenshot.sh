#!/usr/bin/env bash
# Takes docs/screenshot.png again: builds the editor, starts it on a virtual
# display (Xvfb) with a real satellite list opened, and captures the screen.
#   scripts/screenshot.sh [satellite list] [output png]
# SCREENSHOT_XDOTOOL, when set, is handed to xdotool in the editor's window
# before the capture, e.g. "key ctrl+f key a s t r a key alt+e" to show the
# filter and the Edit menu.
# Installs xvfb and imagemagick (and xdotool when needed) when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

LIST=${1:-${TAVRENOL_SHARED_DATA:-../shared/data}/satellite-lists/oe-alliance-2013_satellites.xml}
OUT=${2:-docs/screenshot.png}
BUILD_DIR=${BUILD_DIR:-build-editor}

missing=()
needed=(xvfb imagemagick)
[ -n "${SCREENSHOT_XDOTOOL:-}" ] && needed+=(xdotool)
for p in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ ! -x "$BUILD_DIR/editor/ui/Tavrenol" ]; then
  cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DTAVRENOL_TESTS=OFF -DTAVRENOL_BENCH=OFF
fi
cmake --build "$BUILD_DIR" -j"$(nproc)" --target Tavrenol

# A display of the window's own size, so that the window fills it; the
# editor's settings go to a scratch folder, not to the user's.
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  [ -n "${editor:-}" ] && kill "$editor" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1

cp "$BUILD_DIR/editor/ui/Tavrenol" "$BUILD_DIR/editor/ui/datadefinition_m520.xml" "$work/"
DISPLAY=$display XDG_CONFIG_HOME=$work TAVRENOL_INSTANCE_KEY="screenshot-$$" \
  LD_LIBRARY_PATH="$PWD/$BUILD_DIR/db${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
  "$work/Tavrenol" "$(realpath "$LIST")" &
editor=$!
sleep "${SCREENSHOT_WAIT:-4}"
if [ -n "${SCREENSHOT_XDOTOOL:-}" ]; then
  # shellcheck disable=SC2086 # the commands are words on purpose
  DISPLAY=$display xdotool search --sync --onlyvisible --class Tavrenol windowfocus --sync $SCREENSHOT_XDOTOOL
  sleep 1
fi
mkdir -p "$(dirname "$OUT")"
DISPLAY=$display import -window root "$OUT"
echo "Wrote $OUT"
