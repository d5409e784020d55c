#pragma once
// A vehicle that halts at a stopper: touching an object tagged `Comparetag` freezes its body
// (kinematic), shows `target`, takes it off the minimap and silences its sounds.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace eng {
class AudioSource;
}

class StopVehicle : public eng::Component {
  public:
    eng::Ref<eng::GameObject> target;
    std::string Comparetag = "Stoper";
    std::vector<eng::Ref<eng::AudioSource>> allsource;  ///< found at start in the children

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
};
