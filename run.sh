#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target rift-fighters
exec ./build/rift-fighters
