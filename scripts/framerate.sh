#!/usr/bin/env bash
# Window frame rate of each level kind under a virtual X display (the game's own frame-rate
# log, "frame rate: ..." every 5 s; the first line, which holds the loading, is dropped).
# Usage: scripts/framerate.sh [QUALITY] [SECONDS]   (QUALITY: a stored quality level, or
# "auto" for what a first start picks on this machine)
set -euo pipefail
cd "$(dirname "$0")/.."
game=${CROCGAME:-build/release/crocgame}
quality=${1:-auto}
seconds=${2:-21}
display=${DISPLAY_NUMBER:-97}
run() {
  local data
  data=$(mktemp -d)
  if [ "$quality" != auto ]; then "$game" --data-dir "$data" prefs set-int Quality "$quality" >/dev/null; fi
  xvfb-run -n "$display" -s "-screen 0 1280x720x24" "$game" --data-dir "$data" --seed 1 \
    --seconds "$seconds" "$@" 2>&1 |
    awk -v what="$*" '/frame rate:/ { n++; if (n > 1) { fps += $4; k++; match($0, /quality [0-9]+ .[^)]*/); q = substr($0, RSTART, RLENGTH) } }
      END { if (k) printf "%-34s %5.1f fps  %s\n", what, fps / k, q; else print what ": no figure" }'
  rm -rf "$data"
}
for level in $(seq 1 20); do run --mode challange --level "$level"; done
for level in $(seq 1 10); do run --mode DestructionMode --level "$level"; done
run --mode free
