#!/usr/bin/env bash
# Renders the README's screenshots into docs/ (a virtual X display when there is none).
set -euo pipefail
cd "$(dirname "$0")/.."
game=${CROCGAME:-build/release/crocgame}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shot() {
  local file=$1; shift
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data-dir "$data" --seed 1 \
    --screenshot "docs/$file" "$@"
}
mkdir -p docs
shot splash.png --seconds 1.5
shot menu.png --seconds 5
shot jungle-level.png --mode challange --level 2 --seconds 14
shot city-level.png --mode challange --level 10 --seconds 14
shot free-mode.png --mode free --seconds 12
