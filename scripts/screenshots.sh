#!/usr/bin/env bash
# Renders the README's screenshots into docs/ (a virtual X display when there is none).
# Usage: scripts/screenshots.sh [GROUP...], the groups being menus, play, levels and adverts
# (all four when none is named); CROCGAME names the game program.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${CROCGAME:-build/release/crocgame}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
n=0
# shot FILE [game options...]: a fresh profile each time.
shot() {
  local file=$1; shift
  n=$((n + 1))
  xvfb-run -a -s "-screen 0 2400x1080x24" "$game" --data-dir "$work/d$n" --seed 1 \
    --screenshot "docs/$file" "$@"
}
# menu_shot FILE SCRIPT [prefs...]: a player's profile (privacy accepted, some progress and
# coins), then a script that walks to the screen; the window is 1280 x 720 unless the
# profile asks for another size.
menu_shot() {
  local file=$1 script=$2; shift 2
  n=$((n + 1))
  local data="$work/d$n"
  "$game" --data-dir "$data" prefs set-int policy 1 >/dev/null
  "$game" --data-dir "$data" prefs set-int FirstTimeGame 1 >/dev/null
  "$game" --data-dir "$data" prefs set-int COINSEARNED 2750 >/dev/null
  "$game" --data-dir "$data" prefs set-int UNLOCKLEVEL 4 >/dev/null
  "$game" --data-dir "$data" prefs set-int UNLOCKLEVELDESTRUCTION 2 >/dev/null
  "$game" --data-dir "$data" prefs set-int player2 1 >/dev/null
  "$game" --data-dir "$data" prefs set-int Quality 3 >/dev/null
  while [ $# -gt 0 ]; do
    "$game" --data-dir "$data" prefs set-int "$1" "$2" >/dev/null
    shift 2
  done
  printf '%b' "set-date 2027-03-01\nexpect-scene MenuScene within 20\n$script\nwait-real 1.5\n" \
    >"$work/s$n.txt"
  # Adverts off: the app-open advert of a menu start would cover the screen.
  xvfb-run -a -s "-screen 0 2400x1080x24" "$game" --data-dir "$data" --seed 1 --headless \
    --ads off --script "$work/s$n.txt" --seconds 20 --screenshot "docs/$file"
}
menus() {
  shot splash.png --seconds 1.5
  menu_shot menu.png "click DailyCloseButton" DailyRewardNextDay 3
  menu_shot daily-rewards.png "wait 0.5" DailyRewardNextDay 3
  menu_shot settings.png "click DailyCloseButton\nclick SettingsButton"
  menu_shot modes.png "click DailyCloseButton\nclick PlayButton"
  menu_shot mission-levels.png "click DailyCloseButton\nclick PlayButton\nclick MissionModeButton"
  menu_shot destruction-levels.png \
    "click DailyCloseButton\nclick PlayButton\nclick DestructionModeButton"
  menu_shot crocodiles.png \
    "click DailyCloseButton\nclick PlayButton\nclick MissionModeButton\nclick MissionLevel3\nclick CrocButton6"
  # A phone's 20:9 landscape, through the window-size setting.
  menu_shot menu-2400x1080.png "click DailyCloseButton" WindowWidth 2400 WindowHeight 1080
  menu_shot crocodiles-2400x1080.png \
    "click DailyCloseButton\nclick PlayButton\nclick MissionModeButton\nclick MissionLevel3\nclick CrocButton2" \
    WindowWidth 2400 WindowHeight 1080
  # The reward screens: the wheel turning and its prize, the lottery strip sliding and its loot
  # box opening, the achievements, the coin store, the star rating and the review stand-in.
  menu_shot spin-wheel.png \
    "click DailyCloseButton\nclick SpinWheelButton\nclick FreeSpinButton\nwait-real 0.6"
  menu_shot wheel-prize.png \
    "click DailyCloseButton\nclick SpinWheelButton\nclick FreeSpinButton\nexpect-visible WheelCongratsPanel within 12"
  menu_shot lottery.png "click DailyCloseButton\nclick LotteryButton\nclick FreeLotteryButton\nwait-real 0.4"
  menu_shot loot-box.png \
    "click DailyCloseButton\nclick LotteryButton\nclick FreeLotteryButton\nexpect-visible LootBoxButton within 12"
  menu_shot achievements.png "click DailyCloseButton\nclick AchievementsButton" UNLOCKLEVEL 7 claim1 1 player3 1
  menu_shot coin-store.png "click DailyCloseButton\nclick StoreButton" GetWatchVideo3 2 GetWatchVideo4 1
  menu_shot rating.png "click DailyCloseButton\nclick RateUsButton"
  menu_shot review.png "click DailyCloseButton\nclick RateUsButton\nclick RateStar5"
  # The accessory screen: crocodile 2 wears the garland and previews the ski goggles.
  menu_shot accessories.png \
    "click DailyCloseButton\nclick PlayButton\nclick MissionModeButton\nclick MissionLevel3\nclick CrocButton2\nclick CustomizeButton\nclick GlassesTile7" \
    currentNeckBandLocked5 1 currentNeckBand2 5
}

# The level-complete panel's first screen after the bot's win of mission 1: the reward
# crocodile's first stage, and (with the glasses next in the rotation) a pair of glasses.
offer_shot() {  # FILE WAIT_FOR [prefs...]
  local file=$1 until=$2
  shift 2
  n=$((n + 1))
  local data="$work/d$n"
  mkdir -p "$data"
  while [ $# -gt 0 ]; do
    "$game" --data-dir "$data" prefs set-int "$1" "$2" >/dev/null
    shift 2
  done
  printf 'expect-scene GamePlay within 20\nautoplay\nexpect-visible %s within 150\nwait-real 0.4\n' \
    "$until" >"$work/s$n.txt"
  xvfb-run -a -s "-screen 0 2400x1080x24" "$game" --data-dir "$data" --seed 1 --headless --ads off \
    --mode challange --level 1 --script "$work/s$n.txt" --seconds 200 --screenshot "docs/$file"
}
play() {
  offer_shot level-complete-crocodile.png BoostButton
  offer_shot level-complete-glasses.png ClaimGlassesButton ShowRewardPref 1
  shot art-gallery.png --scene ArtGallery --seconds 6
  # A new player's second tutorial step on mission level 1, its hand on the BITE button.
  printf 'expect-visible SkipObjectiveButton within 20\nclick SkipObjectiveButton\nexpect-visible TutorialStep0 within 5\nclick TutorialOkButton\nexpect-visible TutorialStep1 within 5\nwait-real 0.3\n' \
    >"$work/tutorial.txt"
  shot tutorial-step.png --headless --ads off --mode challange --level 1 --script "$work/tutorial.txt" --seconds 16
  # Mission 14's police chase: the officers on the crocodile under its red "wanted" light, after
  # the cut scene that shows their car halting at the roadblock (taken 2.5 s into it, HUD away).
  printf 'expect-visible SkipObjectiveButton within 20\nclick SkipObjectiveButton\nwait 9.5\nhold Vertical 1\nwait 1.2\nquit\n' \
    >"$work/chase.txt"
  shot police-chase.png --headless --ads off --mode challange --level 14 --script "$work/chase.txt" --seconds 30
  printf 'expect-visible SkipObjectiveButton within 20\nclick SkipObjectiveButton\nwait-real 0.5\nexpect-hidden RCC_Canvas within 30\nwait 2.5\nquit\n' \
    >"$work/cut.txt"
  shot cut-scene.png --headless --ads off --mode challange --level 14 --script "$work/cut.txt" --seconds 30
}

# Every level kind at the default quality of a hardware driver (6) and at the lowest (0), as
# a returning player (tutorials seen) meets it a few seconds after closing the statement (and
# after the level's opening cut scene):
# docs/shots/NAME-q6.png and NAME-q0.png, three at a time on displays of their own (several
# "xvfb-run -a" at once race for a display number).
level_shot() {  # FILE DISPLAY QUALITY SCRIPT ARGS...
  local file=$1 display=$2 quality=$3 steps=$4 data
  shift 4
  data=$(mktemp -d -p "$work")
  for pref in "Quality $quality" "TutorialShow 1" "FreeModeTutorialDone 1"; do
    # shellcheck disable=SC2086
    "$game" --data-dir "$data" prefs set-int $pref >/dev/null
  done
  printf '%b' "$steps" >"$data/steps.txt"
  # Only the banner fills: the app-open advert of a start straight into a level would cover it.
  echo '{"adSimulator": {"mediation": [{"formats": {"banner": {}}}]}}' >"$data/banner.json"
  xvfb-run -n "$display" -s "-screen 0 1280x720x24" "$game" --data-dir "$data" --seed 1 --headless \
    --settings "$data/banner.json" --script "$data/steps.txt" --seconds 40 \
    --screenshot "docs/$file" "$@" >/dev/null 2>&1 || echo "screenshot $file failed"
}
levels() {
  local statement='expect-visible SkipObjectiveButton within 20\nclick SkipObjectiveButton\nwait 3\nquit\n'
  # Mission 14 opens with a cut scene (the police car at the roadblock): past it, the HUD back.
  local cutscene='expect-visible SkipObjectiveButton within 20\nclick SkipObjectiveButton\nexpect-hidden PauseButton within 30\nexpect-visible PauseButton within 30\nwait 2\nquit\n'
  local destruction='expect-visible SkipDestructionObjectiveButton within 20\nclick SkipDestructionObjectiveButton\nwait 3\nquit\n'
  mkdir -p docs/shots
  local k=0 entry name steps args q
  for entry in "jungle-1 statement --mode challange --level 1" \
               "jungle-2 statement --mode challange --level 2" \
               "jungle-5 statement --mode challange --level 5" \
               "jungle-20 statement --mode challange --level 20" \
               "city-9 statement --mode challange --level 9" \
               "city-10 statement --mode challange --level 10" \
               "city-14 cutscene --mode challange --level 14" \
               "destruction-1 destruction --mode DestructionMode --level 1" \
               "destruction-6 destruction --mode DestructionMode --level 6" \
               "free statement --mode free"; do
    read -r name steps args <<<"$entry"
    case $steps in
      statement) steps=$statement ;;
      cutscene) steps=$cutscene ;;
      *) steps=$destruction ;;
    esac
    for q in 6 0; do
      # shellcheck disable=SC2086
      level_shot "shots/$name-q$q.png" $((84 + k % 3)) "$q" "$steps" $args &
      k=$((k + 1))
      if [ $((k % 3)) -eq 0 ]; then wait; fi
    done
  done
  wait
}

adverts() {
  # Adverts from the local simulator: an interstitial and a rewarded video from the advert test
  # screen, a banner over free play, and the consent form as it opens inside the consent region.
  steps="$work/steps"
  mkdir -p "$steps"
  printf 'wait-real 2\nclick InterstitialButton\nwait-real 1.5\n' > "$steps/inter.txt"
  printf 'wait-real 2\nclick RewardedButton\nwait-real 4\n' > "$steps/rewarded.txt"
  printf 'wait-real 1\nclick ConsentPurpose1\nclick ConsentPurpose2\nclick ConsentPurpose7\nwait-real 0.5\n' \
    > "$steps/consent.txt"
  echo '{"adSimulator": {"mediation": [{"formats": {"banner": {}, "interstitial": {}, "rewarded": {}}}]}}' \
    > "$steps/banner.json"
  echo '{"consentRegion": "eea"}' > "$steps/eea.json"
  shot advert-interstitial.png --scene AdsTest --script "$steps/inter.txt" --seconds 4
  shot advert-rewarded.png --scene AdsTest --script "$steps/rewarded.txt" --seconds 6.5
  shot advert-banner.png --settings "$steps/banner.json" --mode free --seconds 12
  shot consent-form.png --settings "$steps/eea.json" --script "$steps/consent.txt" --seconds 2.5
}

groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(menus play levels adverts)
mkdir -p docs
for group in "${groups[@]}"; do
  case $group in
    menus | play | levels | adverts) "$group" ;;
    *) echo "unknown group $group (menus, play, levels, adverts)" >&2; exit 2 ;;
  esac
done
