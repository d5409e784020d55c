#pragma once
// The crocodile's contact reactions to the level's pick-ups and lines: "Finish" completes the
// level, "Failed" fails it (the two share one IsOnce, so whichever comes first is final),
// "coin" pays 10 coins, "blueNos"/"yellowNos" boosts vanish when touched. Also offers the
// designer's switches for props, the lap marker, the coin effect and its sounds.
#include <vector>

#include "platform/core/Component.h"

namespace eng {
class AudioSource;
}

class TriggerObject : public eng::Component {
  public:
    eng::Ref<eng::GameObject> coinEffect;
    eng::Ref<eng::GameObject> backHardel;
    eng::Ref<eng::GameObject> scalerObject;   ///< shown by LevelManger::MakeCameraAnimate
    eng::Ref<eng::GameObject> ObjectAnimate;  ///< hidden by LevelManger::MakeCameraAnimate
    eng::Ref<eng::GameObject> lapobject;
    std::vector<eng::Ref<eng::GameObject>> props;
    std::vector<eng::Ref<eng::AudioSource>> allAudioSource;  ///< found at start
    bool isStop = false;
    bool IsOnce = true;

    static constexpr int kCoinValue = 10;
    static constexpr float kFailDelay = 2;
    static constexpr const char* kCrashedText = "Crashed!!! \n Drive carefully.";

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;

    void MakeVehicleActive(int value);
    void MakeVehicleUnActive(int value);
    void OffLapObject();
    void OffCoinEffect();
    /// Every object holding one of allAudioSource becomes active = `state` (0 or 1).
    void SoundHangler(int state);
    void OffAllSoubnds();

  private:
    void Finish();
    void Failed();
    void Coin(eng::GameObject& coin);
    void Deactivate();
    bool FirstReportThisStep(const eng::GameObject& coin);

    double reportedStep_ = -1;
    std::vector<eng::ObjectId> reportedThisStep_;
};
