/*
 * Rolls coin amounts up on the menu's texts. UpdateScore stores the amount in reward and as the
 * single entry of addCointList, then a delayed ScoreCounter starts the CountUp routine, which does
 * the drawing through ShowOn. OnChecking queues reward again, so it replays whatever UpdateScore
 * stored last. Both entry points set the time scale to 1, since the steps wait in game time and
 * would stand still at scale 0.
 */
#include "session/MoneyCounterAuto.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/time/Routine.h"
#include "platform/ui/Text.h"

void MoneyCounterAuto::UpdateScore(int value) {
    addCointList.clear();
    reward = value;
    addCointList.push_back(value);
    App().time().timeScale = 1;
    ShowOn(0, 0);
    Invoke(&MoneyCounterAuto::ScoreCounter, 0.2f);
}

void MoneyCounterAuto::OnChecking() {
    addCointList.clear();
    addCointList.push_back(reward);
    App().time().timeScale = 1;
    Invoke(&MoneyCounterAuto::ScoreCounter, 1.0f);
}

void MoneyCounterAuto::ScoreCounter() {
    StartCoroutine(CountUp());
}

eng::Routine MoneyCounterAuto::CountUp() {
    std::vector<int> amounts = addCointList;  // a new claim may replace the list meanwhile
    // Guards the division and the remainder below against a step count of zero or less.
    int steps = numOfiteration > 0 ? numOfiteration : 1;
    for (size_t k = 0; k < amounts.size(); ++k) {
        tempMoney = 0;
        int step = amounts[k] / steps;
        for (int i = 0; i < steps; ++i) {
            if (eng::AudioSource* s = coinsSource.Get(); s && coinsCountSound)
                s->PlayOneShot(coinsCountSound);
            tempMoney += step;
            ShowOn(k, tempMoney);
            co_await eng::WaitForSeconds{rate};
        }
        // Integer division drops the rest: 150 in 20 steps adds 7 each time and reaches 140, so
        // the missing 10 come here.
        tempMoney += amounts[k] % steps;
        ShowOn(k, tempMoney);
        if (eng::AudioSource* s = coinsSource.Get()) s->Stop();
    }
    ShowOn(0, reward);
    addCointList.clear();
}

void MoneyCounterAuto::ShowOn(size_t k, int amount) {
    if (k >= rewradMoneyText.size()) return;
    if (eng::Text* t = rewradMoneyText[k].Get()) t->SetText(std::to_string(amount));
}
