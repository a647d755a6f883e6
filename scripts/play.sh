#!/usr/bin/env bash
# Sets up a fresh machine, builds the release configuration and starts the game.
# Extra arguments go to the game (for example --headless or --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec ./build/release/app/deepfin "$@"
