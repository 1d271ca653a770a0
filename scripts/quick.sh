#!/usr/bin/env bash
# The edit-build-test loop: builds what changed in the normal build folder and
# runs the suite there, or only the tests matching a pattern. No package
# installation, no sanitizer pass, no consumer test: scripts/test.sh runs
# those.
#   scripts/quick.sh [CTEST_REGEX] [-- CTEST_ARGUMENTS...]
#   BUILD_DIR=build scripts/quick.sh 'exchange|fuzz_xml'
set -euo pipefail
cd "$(dirname "$0")/.."

pattern=()
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
  pattern=(-R "$1")
  shift
fi
[ "${1:-}" = "--" ] && shift

BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  launcher=()
  command -v ccache >/dev/null &&
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
fi
cmake --build "$BUILD_DIR" -j"$(nproc)"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" "${pattern[@]}" "$@"
