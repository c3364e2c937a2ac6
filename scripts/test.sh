#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite (on Qt's offscreen platform,
# no display or sound card needed). Arguments go to CMake's configure step.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$@"
export QT_QPA_PLATFORM=offscreen
cd "${TOLVAMO_BUILD_DIR:-$here/build}"
ctest --output-on-failure -j "$(nproc)" --timeout 300
