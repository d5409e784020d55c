#!/usr/bin/env bash
# bench/compare.sh [--build DIR] [--repeats N] [--only engine|play|free|render] [--levels "M1 D1 F ..."]
#                  [--seed S] [--cpu LIST]
#
# One run that puts our engine beside the peer engine on this machine and prints:
#   1. engine workloads (idle, move, area): our crocbench and the peer harness
#      (../shared/peers/godot, or $CROC_PEER) run alternately REPEATS times each; the medians
#      and the ratio peer / ours, with the goal ratio where there is one;
#   2. headless play speed with the bot, per level (M1-M20 missions, D1-D10 destruction, F free
#      mode for 60 s): virtual seconds played per wall second of the frames (goal >= 50), the
#      fastest of REPEATS runs, and of the whole process (start and level build included);
#   3. free mode with 100, 300 and 1000 animals: ms per frame and ms per frame per system;
#   4. (--only render, not part of the default run: it needs xvfb-run and takes minutes) frames
#      per second drawn into a 1280x720 window on the software rasteriser at every quality level
#      with 100, 300 and 1000 animals.
# The tables are also written as data files under $CROC_BENCH_OUT (default build/bench-out)
# for bench/plot.sh. Run it on a quiet machine: other load shows in every figure. On a shared
# machine --cpu pins both engines' workload runs to the same cores (taskset -c LIST), so that
# they at least share one core's neighbours.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$root/build/test
repeats=3
only=all
levels=""
seed=1
cpu=""
while [ $# -gt 0 ]; do
    case $1 in
        --build) build=$(cd "$2" && pwd); shift 2 ;;
        --repeats) repeats=$2; shift 2 ;;
        --only) only=$2; shift 2 ;;
        --levels) levels=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        --cpu) cpu=$2; shift 2 ;;
        *) echo "usage: bench/compare.sh [--build DIR] [--repeats N] [--only engine|play|free|render] [--levels \"M1 D1 F ...\"] [--seed S] [--cpu LIST]" >&2; exit 2 ;;
    esac
done
[[ $repeats =~ ^[1-9][0-9]*$ ]] || { echo "compare: --repeats must be a positive whole number" >&2; exit 2; }
[[ $seed =~ ^[0-9]+$ ]] || { echo "compare: --seed must be a whole number" >&2; exit 2; }
[[ -z $cpu || $cpu =~ ^[0-9]+([,-][0-9]+)*$ ]] || { echo "compare: --cpu takes a core list such as 3 or 2,5-6" >&2; exit 2; }
pin=()
[ -n "$cpu" ] && pin=(taskset -c "$cpu")
bench=$build/bench/crocbench
game=$build/crocgame
peer=${CROC_PEER:-$root/../shared/peers/godot}
[ -d "$peer" ] || peer=/work/shared/peers/godot
out=${CROC_BENCH_OUT:-$root/build/bench-out}
mkdir -p "$out"
for exe in "$bench" "$game"; do
    [ -x "$exe" ] || { echo "compare: $exe is missing (cmake --build $build)" >&2; exit 2; }
done

median() { sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
field() { grep -o "$1=[^ ]*" | head -n1 | cut -d= -f2; }

engine_table() {
    [ -x "$peer/run.sh" ] || { echo "compare: peer harness not found at $peer (set CROC_PEER)" >&2; return 1; }
    local cases=("idle 1000 -" "idle 10000 30" "move 1000 -" "move 10000 60"
                 "area 100 -" "area 300 -" "area 1000 8")
    echo "== engine workloads: ms per frame, median of $repeats (peer = $(basename "$peer") harness) =="
    printf '%-6s %7s %10s %10s %8s %6s\n' workload objects ours peer ratio goal
    : >"$out/engine.dat"
    for c in "${cases[@]}"; do
        set -- $c
        local ours=() theirs=()
        for _ in $(seq "$repeats"); do
            ours+=("$("${pin[@]}" "$bench" --workload "$1" --objects "$2" --frames 2000 | field ms_per_frame)")
            theirs+=("$("${pin[@]}" "$peer/run.sh" "$1" "$2" 2000 2>/dev/null | field ms_per_frame)")
        done
        local o p
        o=$(printf '%s\n' "${ours[@]}" | median)
        p=$(printf '%s\n' "${theirs[@]}" | median)
        local ratio
        ratio=$(awk -v p="$p" -v o="$o" 'BEGIN {printf "%.1f", p / o}')
        printf '%-6s %7s %10.4f %10.4f %7sx %6s\n' "$1" "$2" "$o" "$p" "$ratio" "$3"
        echo "$1 $2 $o $p $ratio" >>"$out/engine.dat"
    done
}

all_levels() {
    local l
    for l in $(seq 1 20); do echo "M$l"; done
    for l in $(seq 1 10); do echo "D$l"; done
    echo F
}

# One bot run of level LV in a fresh data folder: "played frames whole result".
play_once() {
    local lv=$1 dir=$2 args
    case $lv in
        M*) args=(--mode challange --level "${lv:1}") ;;
        D*) args=(--mode DestructionMode --level "${lv:1}") ;;
        F) args=(--mode free --seconds 60) ;;  # free mode has no end: a minute of it
        *) echo "compare: unknown level '$lv' (M1-M20, D1-D10, F)" >&2; return 2 ;;
    esac
    rm -rf "$dir"
    mkdir -p "$dir"
    local t0 t1 log line result
    t0=$(date +%s.%N)
    log=$(ENG_HEADLESS_SPEED=1 "$game" --headless --autoplay --seed "$seed" "${args[@]}" \
        --data-dir "$dir" 2>&1) || true
    t1=$(date +%s.%N)
    # "headless: N frames, P s played in W s (X real time)"
    line=$(grep -o 'headless: [0-9]* frames, [0-9.]* s played in [0-9.]* s' <<<"$log" | tail -n1)
    result=$(grep -o 'autoplay: level [a-z]*' <<<"$log" | tail -n1 | awk '{print $3}')
    [ "$lv" = F ] && result=$(grep -q 'stopped after' <<<"$log" && echo played || echo "?")
    awk -v a="$t0" -v b="$t1" -v r="${result:-?}" -v l="$line" 'BEGIN {
        split(l, f, " "); printf "%s %s %.3f %s\n", f[4] + 0, f[8] + 0, b - a, r }'
}

play_table() {
    echo "== headless play with the bot (seed $seed): virtual seconds per wall second =="
    echo "   (speed: the frames only, fastest of $repeats runs; whole: the whole process of that"
    echo "    run, start and level build included)"
    printf '%-6s %8s %8s %8s %8s %8s  %s\n' level played frames speed whole wspeed result
    : >"$out/play.dat"
    local tmp
    tmp=$(mktemp -d)
    local lv
    for lv in ${levels:-$(all_levels)}; do
        local best="" run
        for _ in $(seq "$repeats"); do
            run=$(play_once "$lv" "$tmp/d") || { rm -rf "$tmp"; return 2; }
            best=$(printf '%s\n%s\n' "$best" "$run" |
                awk 'NF && $2 > 0 && $1 / $2 > m { m = $1 / $2; l = $0 } END { print l }')
            [ -n "$best" ] || best=$run
        done
        awk -v lv="$lv" -v run="$best" 'BEGIN {
            split(run, f, " "); played = f[1]; frames = f[2]; whole = f[3];
            speed = frames > 0 ? played / frames : 0; wspeed = whole > 0 ? played / whole : 0
            printf "%-6s %7.1fs %7.2fs %7.1fx %7.2fs %7.1fx  %s\n", lv, played, frames, speed,
                   whole, wspeed, f[4]
            print lv, played, frames, speed, whole, wspeed >> "'"$out/play.dat"'" }'
    done
    rm -rf "$tmp"
    awk '{ if (min == "" || $4 < min) { min = $4; at = $1 } if ($4 >= 50) ++met } END {
        if (NR) printf "slowest: %s at %.1fx real time; %d of %d at the goal (>= 50x)\n", at, min, met, NR }' "$out/play.dat"
}

free_table() {
    echo "== free mode, headless: ms per frame and per system (median of $repeats by total) =="
    printf '%-7s %8s  %s\n' animals total "per system"
    : >"$out/free.dat"
    local n
    for n in 100 300 1000; do
        local runs=()
        for _ in $(seq "$repeats"); do
            runs+=("$("$bench" --workload freemode --objects "$n" --frames 600 --profile)")
        done
        # The run whose total is the median.
        local line
        line=$(for r in "${runs[@]}"; do echo "$(field ms_per_frame <<<"$r") $r"; done | sort -g |
            awk -v k=$(((repeats + 1) / 2)) 'NR == k {$1 = ""; print}')
        local total systems
        total=$(field ms_per_frame <<<"$line")
        systems=$(grep -o ' scripts=.*' <<<"$line")
        printf '%-7s %8.2f %s\n' "$n" "$total" "$systems"
        echo "$n $total$(sed 's/ [a-z]*=/ /g' <<<"$systems")" >>"$out/free.dat"
    done
    echo "(budget: 16.7 ms per frame at 60 Hz)"
}

# Frames per second of the `render_window` workload (the models drawn and presented each frame,
# waiting for the rasteriser) under a 1280x720 Xvfb screen; the best of REPEATS runs, since
# other load only ever slows a run down.
render_table() {
    command -v xvfb-run >/dev/null || { echo "compare: render needs xvfb-run (scripts/setup.sh)" >&2; return 1; }
    echo "== window frame rate, 1280x720, Mesa's software rasteriser: fps, best of $repeats =="
    printf '%-8s %-10s %8s %8s %8s\n' quality name 100 300 1000
    : >"$out/render.dat"
    local names=("Very Low" "Low" "Medium" "High" "Very High" "Ultra" "Cinematic")
    local q n
    for q in 0 1 2 3 4 5 6; do
        local row=()
        for n in 100 300 1000; do
            local best=0 ms
            for _ in $(seq "$repeats"); do
                ms=$(CROCBENCH_QUALITY=$q LIBGL_ALWAYS_SOFTWARE=1 \
                    xvfb-run -a -s "-screen 0 1280x720x24" \
                    "${pin[@]}" "$bench" --workload render_window --objects "$n" --frames 120 2>/dev/null |
                    field ms_per_frame)
                best=$(awk -v b="$best" -v m="${ms:-0}" 'BEGIN { f = m > 0 ? 1000 / m : 0; print (f > b ? f : b) }')
            done
            row+=("$best")
        done
        printf '%-8s %-10s %8.1f %8.1f %8.1f\n' "$q" "${names[$q]}" "${row[@]}"
        echo "$q ${row[*]}" >>"$out/render.dat"
    done
}

case $only in
    all) engine_table; play_table; free_table ;;
    engine) engine_table ;;
    play) play_table ;;
    free) free_table ;;
    render) render_table ;;
    *) echo "compare: --only takes engine, play, free or render" >&2; exit 2 ;;
esac
