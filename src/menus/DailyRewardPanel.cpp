/*
 * Shows and pays the prize that the calendar reports through onClaimPrize. OnClaimPrize swaps the
 * calendar for the prize panel, remembers the amount in currentRewardAmount and pays once;
 * Give2xRewardAfterVideo later pays that remembered amount again. The coin counter is only a
 * display, run by the CountUp coroutine apart from the stored coins.
 */
#include "menus/DailyRewardPanel.h"

#include <algorithm>

#include "ads/firebasecall.h"
#include "platform/core/GameObject.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Transform.h"
#include "platform/packages/DailyRewardCalendar.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"

namespace {

constexpr int kCrocodileOfDay2 = 3;

void Show(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

// Uses unscaled time, so it also runs while the game's time scale is 0. The text is looked up
// again each frame because it may be destroyed between frames. From 0 to 500, a quarter of a
// second in shows 125.
eng::Routine CountUp(eng::Ref<eng::Text> text, int from, int to) {
    constexpr float kSeconds = 1.0f;
    float elapsed = 0;
    eng::Time& time = eng::Application::Current().time();
    while (elapsed < kSeconds) {
        elapsed += time.unscaledDeltaTime;
        float share = std::min(1.0f, elapsed / kSeconds);
        if (eng::Text* t = text.Get())
            t->SetText(std::to_string(from + static_cast<int>((to - from) * share)));
        co_await eng::NextFrame{};
    }
    // Writes the exact target after the truncated steps.
    if (eng::Text* t = text.Get()) t->SetText(std::to_string(to));
}

}  // namespace

DailyRewardPanel* DailyRewardPanel::instance() {
    return eng::InstanceSlot<DailyRewardPanel>::Get();
}

void DailyRewardPanel::Awake() {
    eng::InstanceSlot<DailyRewardPanel>::Set(this);
    if (eng::DailyRewardCalendar* c = calendar.Get())
        c->onClaimPrize.AddListener(this, &DailyRewardPanel::OnClaimPrize);
}

// Undoes the registration of Awake, so the calendar does not call a destroyed panel.
void DailyRewardPanel::OnDestroy() {
    if (eng::DailyRewardCalendar* c = calendar.Get())
        c->onClaimPrize.RemoveListener(this, &DailyRewardPanel::OnClaimPrize);
}

void DailyRewardPanel::ShowCalendar() {
    gameObject().SetActive(true);
    Show(paneldailyReward, true);
    Show(panelReward, false);
}

void DailyRewardPanel::ShowIfDue() {
    eng::DailyRewardCalendar* c = calendar.Get();
    if (c && c->state() == eng::DailyRewardCalendar::State::Available) ShowCalendar();
}

void DailyRewardPanel::OnClaimPrize(int day) {
    Show(panelReward, true);
    Show(paneldailyReward, false);
    eng::DailyRewardCalendar* c = calendar.Get();
    // Without a calendar the prize is unknown, so nothing is paid.
    if (!c) return;
    const eng::DailyRewardCalendar::Reward& reward = c->RewardOf(day);
    currentRewardAmount = reward.amount;
    if (eng::Image* i = imageReward.Get()) i->SetSprite(reward.picture);
    if (eng::Text* t = textReward.Get()) t->SetText(reward.label);
    // Picks between the two displays: an amount of 2 or more uses the counter, a smaller one the
    // label.
    bool coins = reward.amount >= 2;
    if (eng::Text* t = textReward.Get()) t->gameObject().SetActive(!coins);
    Show(AllRewardParent, coins);
    if (coins) {
        UpdateScore(reward.amount);
        Invoke(&DailyRewardPanel::OnEffect, 0.5f);
    }
    Show(button2x, day != 2);
    // Payment goes by the day number, not by the amount as the display does. Day 2 gives the
    // crocodile and no coins, which is also why its doubling button is hidden above.
    if (day == 2)
        PrefsManager::SetPlayerState(kCrocodileOfDay2, 1);
    else if (day >= 1 && day <= 7)
        PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + reward.amount);
}

// The claim has already paid the amount once, so only one more share is added: for 500 the player
// gets another 500 while the counter runs on to 1000.
void DailyRewardPanel::Give2xRewardAfterVideo() {
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + currentRewardAmount);
    UpdateScore(2 * currentRewardAmount);
    Show(button2x, false);
    firebasecall::Event("Rewarded_AD", "DailyReward2x", "Shown");
}

void DailyRewardPanel::UpdateScore(int amount) {
    eng::Text* t = counterText.Get();
    int from = t ? std::atoi(t->text().c_str()) : 0;
    // Counting continues from the number on display, 500 to 1000 for a doubled prize. A larger
    // number left from an earlier prize restarts at 0, so the counter never runs backwards; text
    // that is not a number also reads as 0.
    if (from > amount) from = 0;
    StartCoroutine(CountUp(counterText, from, amount));
}

void DailyRewardPanel::OnEffect() {
    eng::GameObject* parent = AllRewardParent.Get();
    if (parent && parent->transform().childCount() > 0)
        parent->transform().GetChild(0)->gameObject().SetActive(true);
}
