#!/usr/bin/env bash
# Sets up this machine (Debian packages), builds the game and starts it. Extra arguments go
# to crocgame, e.g. scripts/play.sh --headless --seconds 6
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCROC_TESTS=OFF -DCROC_BENCH=OFF
cmake --build build/release --target crocgame
exec build/release/crocgame "$@"
