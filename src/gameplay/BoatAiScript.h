#pragma once
// A boat that flees along its route of "AiPoint" triggers: it faces its target point and
// moves to it, at NeerSpeed and screaming once when the crocodile is within 10 m, at FarSpeed
// otherwise. Reaching the last point of an open route, it stops there.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace eng {
class AudioSource;
}

class BoatAiScript : public eng::Component {
  public:
    eng::Ref<eng::Transform> target;
    eng::Ref<eng::Transform> crocodile;  ///< the player's crocodile unless set
    float speed = 2;
    float NeerSpeed = 0;
    float FarSpeed = 0;
    eng::AudioClipPtr ScreamVoice;
    eng::Ref<eng::AudioSource> audiosrc;

    static constexpr float kNearDistance = 10;
    static constexpr float kScreamVolume = 0.4f;

    void Start() override;
    void Update() override;
    void OnTriggerStay(eng::Collider& other) override;

  private:
    void Move(eng::Transform& to, float dt);
    void Scream();
};
