#!/usr/bin/env bash
# Sets up a fresh machine, checks the includes against the layer order, builds the sanitizer
# configuration and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
python3 tools/check_layers.py
cmake --preset asan
cmake --build --preset asan -j "$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset asan "$@"
