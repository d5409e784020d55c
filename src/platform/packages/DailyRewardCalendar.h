#pragma once
// A daily-reward calendar: a cycle of day rewards (usually seven) claimed one per calendar
// day of the device's local date, in order. The calendar keeps its own state in the store
// (under `storeKeyPrefix` + "LastClaimDay" and + "NextDay"), shows which day is due on its
// tiles and reports each claim with the day number (1-based) to `onClaimPrize`.
//
// Rules: a missed day costs nothing - the next claim is simply the next day of the cycle;
// after the last day the cycle starts again at day 1. A date before the last claim (the
// clock was set back) refuses every claim until the date has passed the last claim again,
// so turning the clock back never pays twice.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Event.h"

namespace eng {

class Button;
class Text;

class DailyRewardCalendar : public Component {
  public:
    struct Reward {
        int amount = 0;
        std::string label;    ///< shown under the picture, e.g. "500" or "New hero"
        std::string picture;  ///< sprite name
    };
    /// What a tile shows; any reference may be empty.
    struct DayTile {
        Ref<GameObject> claimedMark;  ///< shown on days already claimed in this cycle
        Ref<GameObject> dueMark;      ///< shown on the day that is due
    };
    enum class State { Available, ClaimedToday, ClockBehind };

    std::vector<Reward> rewards;  ///< day 1 first
    std::vector<DayTile> tiles;   ///< one per reward
    Ref<Button> claimButton;      ///< interactable only while a claim is available
    Ref<Text> statusText;
    std::string storeKeyPrefix = "DailyReward";
    /// A claim of day `day` (1-based) was made.
    Event<int> onClaimPrize;

    /// The day a claim would pay now (1 .. number of rewards).
    int DueDay() const;
    State state() const;
    /// Claims the due day when available: stores today, moves on and reports the day.
    /// Returns whether a claim was made.
    bool Claim();
    /// The reward of `day` (clamped into the cycle).
    const Reward& RewardOf(int day) const;

    void OnEnable() override;
    void Update() override;

  private:
    std::string Key(const char* name) const { return storeKeyPrefix + name; }
    int DayCount() const { return static_cast<int>(rewards.size()); }
    void Refresh();
    long shownFor_ = -1;  // the date the tiles were last refreshed for
};

}  // namespace eng
