#pragma once
// The crocodile's contact reactions to the level's pick-ups and lines: "Finish" completes the
// level, "Failed" fails it (the two share one IsOnce, so whichever comes first is final),
// "coin" pays 10 coins with the coin effect, "blueNos"/"yellowNos" boosts vanish when touched.
#include <vector>

#include "platform/core/Component.h"

class TriggerObject : public eng::Component {
  public:
    eng::Ref<eng::GameObject> coinEffect;
    eng::Ref<eng::GameObject> scalerObject;   ///< shown by LevelManger::MakeCameraAnimate
    eng::Ref<eng::GameObject> ObjectAnimate;  ///< hidden by LevelManger::MakeCameraAnimate
    bool isStop = false;
    bool IsOnce = true;

    static constexpr int kCoinValue = 10;
    static constexpr float kFailDelay = 2;
    static constexpr float kCoinEffectSeconds = 1;
    static constexpr const char* kCrashedText = "Crashed!!! \n Drive carefully.";

    void OnTriggerEnter(eng::Collider& other) override;
    /// Switches the coin effect off (1 s after a coin).
    void OffCoinEffect();

  private:
    void Finish();
    void Failed();
    void Coin(eng::GameObject& coin);
    void Deactivate();
    bool FirstReportThisStep(const eng::GameObject& coin);

    double reportedStep_ = -1;
    std::vector<eng::ObjectId> reportedThisStep_;
};
