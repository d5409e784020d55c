#!/usr/bin/env bash
# Renders the promotion popup and the more-apps list into docs/, with a descriptor and icons
# served from 127.0.0.1 by a local server this script starts and stops (nothing else is
# contacted).
set -euo pipefail
cd "$(dirname "$0")/.."
game=${CROCGAME:-build/release/crocgame}
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server"; rm -rf "$work"' EXIT
mkdir -p "$work/www"
# Four made-up games, each icon a round emblem on its own colour.
python3 - "$work/www" <<'PY'
import json, math, struct, sys, zlib
out = sys.argv[1]
games = [("Jungle Racer", (40, 150, 70), (250, 210, 60)), ("Shark Reef", (30, 90, 170), (240, 240, 250)),
         ("Sky Pilots", (200, 90, 40), (255, 230, 200)), ("Dino Valley", (120, 60, 150), (180, 240, 120))]
def png(path, bg, fg, n=128):
    rows = b""
    for y in range(n):
        rows += b"\0"
        for x in range(n):
            d = math.hypot(x - n / 2, y - n / 2)
            ring = abs(d - n * 0.3) < n * 0.06
            dot = d < n * 0.14
            shade = 1 - 0.35 * y / n
            c = fg if (ring or dot) else tuple(int(v * shade) for v in bg)
            rows += bytes(c) + b"\xff"
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d))
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
    open(path, "wb").write(data)
apps = []
for i, (title, bg, fg) in enumerate(games):
    png(f"{out}/icon{i}.png", bg, fg)
    apps.append({"AppTitle": title, "IconUrl": f"ICONBASE/icon{i}.png", "Id": f"com.example.game{i}"})
json.dump({"Version": 1, "AppsList-Android": apps}, open(f"{out}/promo.tmpl", "w"))
PY
python3 -m http.server --bind 127.0.0.1 --directory "$work/www" 0 >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 50); do grep -q "port" "$work/server.log" && break; sleep 0.1; done
port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/server.log" | head -1)
sed "s#ICONBASE#http://127.0.0.1:$port#g" "$work/www/promo.tmpl" >"$work/www/promo.json"
printf '{"promotionDescriptorUrl": "http://127.0.0.1:%s/promo.json"}\n' "$port" >"$work/settings.json"
n=0
promo_shot() {
  local file=$1 script=$2
  n=$((n + 1))
  local data="$work/d$n"
  "$game" --data-dir "$data" prefs set-int policy 1 >/dev/null
  "$game" --data-dir "$data" prefs set-int FirstTimeGame 1 >/dev/null
  printf '%b' "set-date 2027-03-01\nexpect-scene MenuScene within 6\nclick DailyCloseButton\nwait-real 2\n$script\nwait-real 1.5\n" \
    >"$work/s$n.txt"
  xvfb-run -a -s "-screen 0 1920x1080x24" "$game" --data-dir "$data" --seed 1 \
    --ads off --settings "$work/settings.json" --script "$work/s$n.txt" --seconds 20 --screenshot "docs/$file"
}
mkdir -p docs
promo_shot promo-popup.png "click PromoButton"
promo_shot more-apps.png "expect-visible MoreAppsButton within 3\nclick MoreAppsButton"
promo_shot promo-tiles.png "expect-visible NativeAdsImage within 3"
