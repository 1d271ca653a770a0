#!/usr/bin/env bash
# Installs what is missing (through setup.sh), builds the editor and starts it
# on the default template, which the build puts beside the program.
#   scripts/run.sh [extra CMake arguments]
# BUILD_DIR (default build-editor) names the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build-editor}
export BUILD_DIR
scripts/setup.sh -DCMAKE_BUILD_TYPE=Release -DTAVRENOL_TESTS=OFF -DTAVRENOL_BENCH=OFF "$@"
exec "$BUILD_DIR/editor/ui/Tavrenol"
