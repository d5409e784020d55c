#!/usr/bin/env bash
# Window frame rate of each level kind under a virtual X display (the game's own frame-rate
# log, "frame rate: ..." every 5 s; the first line, which holds the loading and the objective
# statement, is dropped). Each level is played as a player sees it: the statement is closed
# as soon as it shows, adverts are off (a full-screen advert would be measured instead).
# Usage: scripts/framerate.sh [QUALITY] [SECONDS] [LEVEL...]
#   QUALITY: a stored quality level, or "auto" for what a first start picks on this machine
#   LEVEL:   m1..m20 (missions), d1..d10 (destruction), free; all of them by default
set -euo pipefail
cd "$(dirname "$0")/.."
game=${CROCGAME:-build/release/crocgame}
quality=${1:-auto}
seconds=${2:-21}
shift $(($# < 2 ? $# : 2))
script=$(mktemp)
trap 'rm -f "$script"' EXIT
printf 'expect-visible SkipObjectiveButton within 60\nclick SkipObjectiveButton\nwait-real 100000\n' >"$script"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
run() {
  local data
  data=$(mktemp -d)
  if [ "$quality" != auto ]; then "$game" --data-dir "$data" prefs set-int Quality "$quality" >/dev/null; fi
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data-dir "$data" --seed 1 --ads off \
    --script "$script" --seconds "$seconds" "$@" 2>&1 |
    awk -v what="$*" '/frame rate:/ { n++; if (n > 1) { fps += $4; cpu += $(NF-5); k++; match($0, /quality [0-9]+ '"'"'[^'"'"']*'"'"'/); q = substr($0, RSTART, RLENGTH); tri = $(NF-7) } }
      END { if (k) printf "%-34s %5.1f fps  %5.1f ms processor time a frame  %s triangles  %s\n", what, fps / k, cpu / k, tri, q; else print what ": no figure" }'
  rm -rf "$data"
}
levels=("$@")
if [ ${#levels[@]} -eq 0 ]; then
  for l in $(seq 1 20); do levels+=("m$l"); done
  for l in $(seq 1 10); do levels+=("d$l"); done
  levels+=(free)
fi
for l in "${levels[@]}"; do
  case "$l" in
    m*) run --mode challange --level "${l#m}" ;;
    d*) run --mode DestructionMode --level "${l#d}" ;;
    free) run --mode free ;;
    *) echo "unknown level '$l' (m1..m20, d1..d10, free)" >&2; exit 2 ;;
  esac
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
