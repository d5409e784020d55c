#pragma once
// The crocodile's contact reactions to the level's pick-ups and lines: "Finish" completes the
// level, "Failed" fails it (the two share one IsOnce, so whichever comes first is final),
// "coin" pays 10 coins with the coin effect, "blueNos"/"yellowNos" boosts vanish when touched.
// Its switches (vehicles, a lap object, its sound group) are for level objects that carry one.
#include <vector>

#include "platform/core/Component.h"

namespace eng {
class AudioSource;
}

class TriggerObject : public eng::Component {
  public:
    eng::Ref<eng::GameObject> coinEffect;
    eng::Ref<eng::GameObject> scalerObject;   ///< shown by LevelManger::MakeCameraAnimate
    eng::Ref<eng::GameObject> ObjectAnimate;  ///< hidden by LevelManger::MakeCameraAnimate
    eng::Ref<eng::GameObject> backHardel;     ///< goes on and off with any of `props`
    eng::Ref<eng::GameObject> lapobject;
    std::vector<eng::Ref<eng::GameObject>> props;  ///< vehicles, by number
    /// The audio sources of this object and its children, found when it starts.
    std::vector<eng::Ref<eng::AudioSource>> allAudioSource;
    bool isStop = false;
    bool IsOnce = true;

    static constexpr int kCoinValue = 10;
    static constexpr float kFailDelay = 2;
    static constexpr float kCoinEffectSeconds = 1;
    static constexpr const char* kCrashedText = "Crashed!!! \n Drive carefully.";

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    /// Switches the coin effect off (1 s after a coin).
    void OffCoinEffect();

    // Scene bindings.
    /// `props[value]` and `backHardel` on; a number outside `props` changes nothing.
    void MakeVehicleActive(int value);
    /// `props[value]` and `backHardel` off.
    void MakeVehicleUnActive(int value);
    void OffLapObject();
    /// Every object holding one of `allAudioSource` active when `state` is not 0, else off.
    void SoundHangler(int state);
    /// Switches its own object off, and with it every sound of the group.
    void OffAllSoubnds();

  private:
    void Finish();
    void Failed();
    void Coin(eng::GameObject& coin);
    void Deactivate();
    void SwitchVehicle(int value, bool on);
    bool FirstReportThisStep(const eng::GameObject& coin);

    double reportedStep_ = -1;
    std::vector<eng::ObjectId> reportedThisStep_;
};
