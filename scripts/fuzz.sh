#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (ASan + UBSan) and runs each for a
# bounded time from its seed corpus. A crash, leak or sanitizer report fails the run; the input
# that caused it is left in build/fuzz/crashes/ to be added to tests/fuzz/regressions/<target>/.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]     (default 20 s, every target)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
targets=("$@")
dir=build/fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" \
  "-DCMAKE_C_FLAGS_DEBUG=-g -O1" -DCROC_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang "${launcher[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target croc_fuzz
if [ ${#targets[@]} -eq 0 ]; then
  # Every target tests/fuzz/CMakeLists.txt builds.
  for exe in "$dir"/tests/fuzz/fuzz_*; do targets+=("${exe##*/fuzz_}"); done
fi
mkdir -p "$dir/crashes"
# One target per core at a time: each fuzzer runs on one thread.
fuzz_one() {
  local t=$1
  # A scratch corpus grows from the seeds; the seeds in the repository are only read.
  local work="$dir/work/$t" rc=0
  mkdir -p "$work"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$dir/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=0 -artifact_prefix="$dir/crashes/$t-" "$work" "tests/fuzz/corpus/$t" \
    >"$dir/$t.log" 2>&1 || rc=$?
  echo "$rc" >"$dir/$t.rc"
}
jobs_at_once=$(nproc)
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do wait -n || true; done
  echo "fuzz: $t for ${seconds} s"
  rm -f "$dir/$t.rc"
  fuzz_one "$t" &
done
wait
failed=()
for t in "${targets[@]}"; do
  if [ "$(cat "$dir/$t.rc" 2>/dev/null)" != 0 ]; then
    echo "fuzz: $t:"
    tail -n 40 "$dir/$t.log"
    failed+=("$t")
  else
    echo "fuzz: $t: $(grep -E "^Done|^#[0-9]+ +(pulse|NEW)" "$dir/$t.log" | tail -n 1)"
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: FAILED: ${failed[*]} (inputs in $dir/crashes/; add each to tests/fuzz/regressions/<target>/)"
  exit 1
fi
echo "fuzz: ${#targets[@]} targets ran ${seconds} s each without a fault"
