#!/usr/bin/env bash
# Renders the README's screenshots into docs/ (a virtual X display when there is none): the
# splash, the menu, the art gallery, and every level kind at the default quality of a
# hardware driver (6) and at the lowest (0), as docs/shots/NAME-q6.png and NAME-q0.png.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${CROCGAME:-build/release/crocgame}
jobs=${JOBS:-3}
mkdir -p docs/shots
shot() {  # FILE DISPLAY QUALITY ARGS...
  local file=$1 display=$2 quality=$3 data
  shift 3
  data=$(mktemp -d)
  if [ "$quality" != - ]; then "$game" --data-dir "$data" prefs set-int Quality "$quality" >/dev/null; fi
  xvfb-run -n "$display" -s "-screen 0 1280x720x24" "$game" --data-dir "$data" --seed 1 \
    --screenshot "docs/$file" "$@" >/dev/null 2>&1 || echo "screenshot $file failed"
  rm -rf "$data"
}
levels=(
  "jungle-1 --mode challange --level 1"
  "jungle-2 --mode challange --level 2"
  "jungle-5 --mode challange --level 5"
  "jungle-20 --mode challange --level 20"
  "city-9 --mode challange --level 9"
  "city-10 --mode challange --level 10"
  "city-14 --mode challange --level 14"
  "destruction-1 --mode DestructionMode --level 1"
  "destruction-6 --mode DestructionMode --level 6"
  "free --mode free"
)
n=0
run() {
  shot "$@" &
  n=$((n + 1))
  if [ $((n % jobs)) -eq 0 ]; then wait; fi
}
run splash.png 81 - --seconds 1.5
run menu.png 82 - --seconds 5
run art-gallery.png 83 - --scene ArtGallery --seconds 6
for entry in "${levels[@]}"; do
  read -r name args <<<"$entry"
  for q in 6 0; do
    # Past the intro and the statement (which closes after 7 s): play has begun.
    run "shots/$name-q$q.png" $((84 + n % jobs)) "$q" $args --seconds 16
  done
done
wait
