#pragma once
// The menu's coin count-up (achievement claims): counts an amount up on its text in
// `numOfiteration` steps `rate` game seconds apart, the remainder last, with a coin sound
// per step.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace eng {
class AudioSource;
class Text;
}  // namespace eng

class MoneyCounterAuto : public eng::Component {
  public:
    int numOfiteration = 20;
    float rate = 0.03f;  ///< seconds of game time between steps
    eng::Ref<eng::AudioSource> coinsSource;
    eng::AudioClipPtr coinsCountSound;
    std::vector<eng::Ref<eng::Text>> rewradMoneyText;
    std::vector<int> addCointList;
    int tempMoney = 0;
    int reward = 0;

    /// Counts `value` up from 0 (after 0.2 seconds).
    void UpdateScore(int value);
    /// Counts the last amount up again (after a second).
    void OnChecking();
    void ScoreCounter();

  private:
    eng::Routine CountUp();
    void ShowOn(size_t k, int amount);
};
