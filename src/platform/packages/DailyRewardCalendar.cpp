/*
 * Works out the calendar from two stored numbers, the date of the last claim and the next day to
 * pay, so progress survives a restart. state() compares the first with today's date, DueDay()
 * range-checks the second, and Claim() moves both on. Refresh() redraws tiles, button and status
 * text from the two results; it runs on enable, from Claim() and when the date changes.
 */
#include "platform/packages/DailyRewardCalendar.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/WallCalendar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace eng {
namespace {

constexpr int kNoClaim = -1;

void Show(const Ref<GameObject>& ref, bool on) {
    if (GameObject* go = ref.Get()) go->SetActive(on);
}

}  // namespace

// The stored day may not fit the current rewards: a stored 6 with only five rewards falls back to
// day 1.
int DailyRewardCalendar::DueDay() const {
    if (DayCount() == 0) return 1;
    int stored = PlayerPrefs::GetInt(Key("NextDay"), 1);
    if (stored < 1 || stored > DayCount()) {
        spdlog::warn("daily reward: stored day {} is outside 1..{}; using day 1", stored,
                     DayCount());
        return 1;
    }
    return stored;
}

DailyRewardCalendar::State DailyRewardCalendar::state() const {
    long last = PlayerPrefs::GetInt(Key("LastClaimDay"), kNoClaim);
    long today = WallCalendar::Today();
    if (last == kNoClaim || today > last) return State::Available;
    return today == last ? State::ClaimedToday : State::ClockBehind;
}

bool DailyRewardCalendar::Claim() {
    if (DayCount() == 0) return false;
    State s = state();
    if (s != State::Available) {
        if (s == State::ClockBehind)
            spdlog::warn("daily reward: today ({}) is before the last claim; refused",
                         WallCalendar::FormatDate(WallCalendar::Today()));
        Refresh();
        return false;
    }
    int day = DueDay();
    PlayerPrefs::SetInt(Key("LastClaimDay"), static_cast<int>(WallCalendar::Today()));
    // Wraps 1-based days: with seven rewards, day 3 gives 3 % 7 + 1 = 4, and day 7 gives 7 % 7 + 1
    // = 1.
    PlayerPrefs::SetInt(Key("NextDay"), day % DayCount() + 1);
    // Both values are stored before onClaimPrize fires, so a listener that calls Claim() again on
    // the same date finds ClaimedToday and gets false.
    PlayerPrefs::Store().Flush();
    spdlog::info("daily reward: day {} claimed on {}", day,
                 WallCalendar::FormatDate(WallCalendar::Today()));
    Refresh();
    onClaimPrize.Invoke(day);
    return true;
}

const DailyRewardCalendar::Reward& DailyRewardCalendar::RewardOf(int day) const {
    static const Reward kNone;
    if (DayCount() == 0) return kNone;
    return rewards[static_cast<size_t>(std::clamp(day, 1, DayCount()) - 1)];
}

void DailyRewardCalendar::OnEnable() {
    Refresh();
}

void DailyRewardCalendar::Update() {
    // Midnight may pass while the calendar is open.
    if (WallCalendar::Today() != shownFor_) Refresh();
}

void DailyRewardCalendar::Refresh() {
    shownFor_ = WallCalendar::Today();
    State s = state();
    int due = DueDay();
    // Once day 3 is claimed the due day is 4: tiles 1 to 3 carry the claimed mark, while tile 4
    // gets its due mark only when the date moves on.
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        int day = i + 1;
        // Days before the due one were claimed in this cycle; the due one is claimed today
        // only when the state says so.
        Show(tiles[static_cast<size_t>(i)].claimedMark, day < due);
        Show(tiles[static_cast<size_t>(i)].dueMark, day == due && s == State::Available);
    }
    if (Button* b = claimButton.Get()) b->SetInteractable(s == State::Available);
    if (Text* t = statusText.Get()) {
        if (s == State::Available)
            t->SetText("Day " + std::to_string(due) + " is ready to claim!");
        else if (s == State::ClaimedToday)
            t->SetText("Come back tomorrow for day " + std::to_string(due) + ".");
        else
            t->SetText("Your date is before your last claim: come back later.");
    }
}

}  // namespace eng
