#pragma once
// The coin reward of the level-complete panel: pays the level's reward and the coins picked
// up in the level (once, when the panel shows), counts the reward up on screen in 30 steps of
// real time with the remainder last once the coin screen is shown (after the extra offer), and
// after the multiplier video pays reward x multiplier more and counts that up.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace eng {
class AudioSource;
class Text;
}  // namespace eng

class MoneyCounterAdd : public eng::Component {
  public:
    static constexpr int kSteps = 30;

    int numOfiteration = kSteps;
    float rate = 0.05f;  ///< seconds of real time between steps
    eng::Ref<eng::AudioSource> coinsSource;
    eng::AudioClipPtr coinsCountSound;
    eng::Ref<eng::Text> rewradMoneyText;
    int addCount = 0;
    int tempMoney = 0;
    eng::Ref<eng::GameObject> startsObj;
    eng::Ref<eng::GameObject> AllButton;
    eng::Ref<eng::GameObject> DoubleRewardBtn;
    int reward = 0;

    /// The multiplier video was watched (rewarded-ad type code 5): pays reward x the
    /// multiplier under the pin and counts it up.
    void DoubleReward();
    /// Shows the star effect (an animation event of the panel).
    void StartOn();
    /// Starts the count-up of addCount.
    void ScoreCounter();
    /// The coin screen is shown: play runs again (the pin swings) and the count-up of the
    /// reward starts after a second.
    void StartCountUp();

    void OnEnable() override;

  private:
    eng::Routine CountUp();
    void Show(int amount);
};
