#!/usr/bin/env bash
# Sets up this machine (Debian packages), builds everything and runs every test: once in an
# optimised build, once under AddressSanitizer and UndefinedBehaviorSanitizer; then the fuzz
# targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# No sound device on build machines: SDL must not fall back to ALSA.
export SDL_AUDIODRIVER=dummy
jobs=$(nproc)
run() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 900
}
# -g1 (functions and lines, no variables) is all a failing test's stack needs: the code is the
# same as with -g, and it compiles about a quarter faster with objects a fifth the size.
run build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
# -O1 keeps the sanitizers' reports exact while running the play scenes about five times faster
# than -O0, which keeps the whole run within a two-core CI budget. -g1 (functions and lines,
# no variables) is all a report's stack needs, and compiles about a quarter faster than -g.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run build/asan -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -O1" "-DCMAKE_C_FLAGS_DEBUG=-g1 -O1" \
  -DCROC_SANITIZE=ON -DCROC_BENCH=OFF
# Every reader of outside input under libFuzzer for a bounded time (clang, its own small build).
scripts/fuzz.sh 20
echo "all tests passed"
