#include "session/MoneyCounterAdd.h"

#include <string>

#include "ads/Data_Vesk.h"
#include "ads/firebasecall.h"
#include "gameplay/LevelManger.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "session/LevelCompleteScript.h"
#include "session/UIManagerObject.h"

namespace {

constexpr float kCountStartSeconds = 1;
constexpr float kButtonsAfterSeconds = 2;

void SetTimeScale(float s) {
    eng::Application::Current().time().timeScale = s;
}

// The reward of the level being completed; 0 for a level without an entry.
int LevelReward() {
    LevelManger* lm = LevelManger::instance();
    int index = PrefsManager::GetCurrentLevel() - 1;
    if (!lm || index < 0 || static_cast<size_t>(index) >= lm->reward.size()) return 0;
    return lm->reward[static_cast<size_t>(index)];
}

}  // namespace

// The level's reward and the coins picked up are paid here, once, when the panel shows. The
// count-up waits for the coin screen: counted behind the extra offer, it would end (and stop
// game time, and with it the pin) before the player sees it.
void MoneyCounterAdd::OnEnable() {
    reward = LevelReward();
    LevelManger* lm = LevelManger::instance();
    int collected = lm ? lm->coinsCounter : 0;
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + reward + collected);
    addCount = reward;
    SetTimeScale(1);
}

void MoneyCounterAdd::StartCountUp() {
    SetTimeScale(1);
    Invoke(&MoneyCounterAdd::ScoreCounter, kCountStartSeconds);
}

void MoneyCounterAdd::ScoreCounter() {
    StartCoroutine(CountUp());
}

void MoneyCounterAdd::Show(int amount) {
    if (eng::Text* t = rewradMoneyText.Get()) t->SetText(std::to_string(amount));
}

eng::Routine MoneyCounterAdd::CountUp() {
    numOfiteration = kSteps;
    tempMoney = 0;
    int step = addCount / numOfiteration;
    int remainder = addCount % numOfiteration;
    for (int i = 0; i < numOfiteration; ++i) {
        if (eng::AudioSource* s = coinsSource.Get(); s && coinsCountSound)
            s->PlayOneShot(coinsCountSound);
        tempMoney += step;
        Show(tempMoney);
        co_await UIManagerObject::WaitForRealSeconds(rate);
    }
    tempMoney += remainder;
    Show(tempMoney);
    if (eng::AudioSource* s = coinsSource.Get()) s->Stop();
    Show(reward);
    Data_Vesk::SendCompleteEvent(PrefsManager::GetCurrentLevel(), PrefsManager::GetCoinsValue(),
                                 PrefsManager::GetSelectedPlayerValue());
    SetTimeScale(0);
    co_await UIManagerObject::WaitForRealSeconds(kButtonsAfterSeconds);
    if (eng::GameObject* buttons = AllButton.Get()) buttons->SetActive(true);
}

// The reward already paid stays paid: a multiplier m brings the level to (1 + m) x reward.
void MoneyCounterAdd::DoubleReward() {
    if (eng::GameObject* b = DoubleRewardBtn.Get()) b->SetActive(false);
    LevelCompleteScript* panel = LevelCompleteScript::instance();
    int multiplier = panel ? panel->multipliedReward : 0;
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + reward * multiplier);
    reward *= multiplier;
    addCount = reward;
    StartCoroutine(CountUp());
    firebasecall::Event("Rewarded_AD", "Gameplay5xGame", "Shown");
}

void MoneyCounterAdd::StartOn() {
    if (eng::GameObject* stars = startsObj.Get()) stars->SetActive(true);
}
