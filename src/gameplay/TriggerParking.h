#pragma once
// A parking spot: a "park"-tagged object that stays inside fills `image` by 0.01 a physics
// step (2 s of presence at 50 steps a second); the fill is kept when it leaves, so visits add
// up. A full bar reports the objective, removes the parked object and ends the spot.
#include "platform/core/Component.h"

namespace eng {
class Image;
}

class TriggerParking : public eng::Component {
  public:
    eng::Ref<eng::Image> image;  ///< the progress bar
    bool isPark = false;

    static constexpr float kFillPerStep = 0.01f;

    void OnTriggerStay(eng::Collider& other) override;
};
