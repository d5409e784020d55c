#pragma once
// The game's side of the daily-reward calendar: shows the claimed prize (picture, label or
// counted-up coins), pays it - day 2 unlocks crocodile 3, every other day its coins - and
// pays it a second time after the "2x" video.
#include "platform/core/Component.h"

namespace eng {
class DailyRewardCalendar;
class Image;
class Text;
}  // namespace eng

class DailyRewardPanel : public eng::Component {
  public:
    /// The panel of the current scene, or null (the reward dispatch tests for it).
    static DailyRewardPanel* instance();

    eng::Ref<eng::DailyRewardCalendar> calendar;
    eng::Ref<eng::GameObject> panelReward;
    eng::Ref<eng::GameObject> paneldailyReward;
    eng::Ref<eng::Image> imageReward;
    eng::Ref<eng::Text> textReward;
    /// Coin counter; its first child is the coin effect, its text counts up.
    eng::Ref<eng::GameObject> AllRewardParent;
    eng::Ref<eng::Text> counterText;
    eng::Ref<eng::GameObject> button2x;
    int currentRewardAmount = 0;

    /// Opens the calendar (the daily button): the days, not the last prize.
    void ShowCalendar();
    /// Opens the calendar when a claim is waiting (the main menu's start): a player who has
    /// claimed today is not shown it again on every visit.
    void ShowIfDue();
    /// The calendar's claim of day `day` (1..7).
    void OnClaimPrize(int day);
    /// Reward of code 15.
    void Give2xRewardAfterVideo();
    /// Counts the coin counter up to `amount` over a second (real time).
    void UpdateScore(int amount);

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnEffect();
};
