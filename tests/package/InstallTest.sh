#!/usr/bin/env bash
# The Debian package: cpack builds it, dpkg -x unpacks it into a temporary root, and the
# installed game starts headless from there, finds its content under its own prefix (not the
# source tree) and plays into a level. Usage: InstallTest.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in cpack dpkg dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >cpack.log 2>&1); then
  cat "$work/cpack.log"
  exit 1
fi
deb=$(ls "$work"/crocgame_*.deb)
dpkg -x "$deb" "$work/root"
root=$work/root
for f in usr/bin/crocgame usr/share/crocgame/data/levels.json \
         usr/share/applications/crocgame.desktop usr/share/icons/hicolor/256x256/apps/crocgame.png; do
  [ -e "$root/$f" ] || { echo "the package lacks $f"; dpkg -c "$deb"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || { echo "no library dependencies"; exit 1; }
log=$(SDL_AUDIODRIVER=dummy "$root/usr/bin/crocgame" --headless --data-dir "$work/profile" \
        --mode challange --level 9 --seconds 5 2>&1) || { echo "$log"; exit 1; }
grep -q "content from '$root/usr/share/crocgame/data'" <<<"$log" ||
  { echo "the installed game did not read its own content:"; echo "$log"; exit 1; }
grep -q "loading scene 'GamePlay'" <<<"$log" || { echo "$log"; exit 1; }
echo "installed and started: $(basename "$deb")"
