#!/usr/bin/env bash
# Sets up, builds and starts Tolvamo. Arguments go to the program ("d" opens
# the Dictionary alone).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
exec "${TOLVAMO_BUILD_DIR:-$here/build}/tolvamo" "$@"
