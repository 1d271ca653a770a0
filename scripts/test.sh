#!/usr/bin/env bash
# The project's test command: install and build (scripts/setup.sh), run the
# whole suite, then run it again under AddressSanitizer + UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/check-format.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
scripts/consumer-test.sh

BUILD_DIR=build-asan scripts/setup.sh -DTAVRENOL_SANITIZE=ON -DTAVRENOL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
