#!/usr/bin/env bash
# Fails when engine code names the game: its classes, its folders or its creatures.
set -u
dir=${1:-src/platform}
pattern='croc|LevelManger|UIManagerObject|ObjectiveHandler|PrefsManager|StartElesticAttack|include "(profile|gameplay|session|menus|ads|promo|scenes)/'
hits=$(grep -rniE "$pattern" "$dir" --include='*.h' --include='*.cpp' || true)
if [ -n "$hits" ]; then
  echo "engine code names the game:"; echo "$hits"; exit 1
fi
echo "platform is free of game names"
