#!/usr/bin/env bash
# Fails when a tracked C or C++ source is off the .clang-format rule.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.c' '*.cc' '*.cpp' '*.h' '*.hpp' | grep -zv '/corpus/' \
  | xargs -0 -r clang-format --dry-run -Werror
echo "Formatting: every tracked source follows .clang-format"
