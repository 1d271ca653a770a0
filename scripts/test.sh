#!/usr/bin/env bash
# The project's test command: install and build (scripts/setup.sh), run the
# whole suite, then run it again under AddressSanitizer + UBSan.
# Both builds start from nothing here, so they precompile the test
# frameworks' headers; the sanitizer build keeps line tables, not full debug
# information, which is what its reports print.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh -DTAVRENOL_PCH=ON
scripts/check-format.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
scripts/consumer-test.sh

BUILD_DIR=build-asan scripts/setup.sh -DTAVRENOL_SANITIZE=ON -DTAVRENOL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
  -DTAVRENOL_PCH=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
