#!/usr/bin/env bash
# bench/plot.sh [--build DIR] [--out PNG]: runs the physics (area) and crowd workloads of
# crocbench at several N and plots ms per frame against N with gnuplot (Debian's gnuplot-nox,
# installed by scripts/setup.sh). Default output: docs/perf-scaling.png.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$root/build/test
png=$root/docs/perf-scaling.png
while [ $# -gt 0 ]; do
    case $1 in
        --build) build=$(cd "$2" && pwd); shift 2 ;;
        --out) png=$2; shift 2 ;;
        *) echo "usage: bench/plot.sh [--build DIR] [--out PNG]" >&2; exit 2 ;;
    esac
done
bench=$build/bench/crocbench
[ -x "$bench" ] || { echo "plot: $bench is missing (cmake --build $build)" >&2; exit 2; }
command -v gnuplot >/dev/null || { echo "plot: gnuplot is missing (scripts/setup.sh installs it)" >&2; exit 2; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
field() { grep -o "$1=[^ ]*" | head -n1 | cut -d= -f2; }
# The best of three runs: other load on the machine only ever adds time.
best() { for _ in 1 2 3; do "$bench" --workload "$1" --objects "$2" --frames "$3" | field ms_per_frame; done | sort -g | head -n1; }
for n in 100 300 1000 3000 10000; do
    echo "$n $(best area "$n" 1000)" >>"$data/area.dat"
done
for n in 100 300 1000 3000; do
    echo "$n $(best crowd "$n" 300)" >>"$data/crowd.dat"
done
gnuplot <<GP
set terminal pngcairo size 900,560 font "DejaVu Sans,11" noenhanced
set output "$png"
set title "crocbench: cost per frame against N (best of 3 runs, headless)"
set xlabel "N (kinematic bodies in area; AI animals in crowd)"
set ylabel "ms per frame"
set logscale xy
set grid
set key top left
plot "$data/area.dat" using 1:2 with linespoints lw 2 title "area: N kinematic spheres among 200 triggers", \
     "$data/crowd.dat" using 1:2 with linespoints lw 2 title "crowd: N AI animals on a navmesh, 200 triggers", \
     16.7 with lines dt 2 lc rgb "gray" title "16.7 ms (60 Hz budget)"
GP
echo "plot: wrote $png"
