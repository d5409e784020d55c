#pragma once
// Four-legged animals (and fish, which have only a tail): a trot with diagonal leg pairs, a
// nodding head, a wagging tail; paddling legs and a raised head in the water; legs kicking
// while held in a jaw. Missing joints (no neck, no legs) are simply skipped.
#include <array>
#include <vector>

#include "scenes/art/ProceduralRig.h"

class QuadrupedRig : public ProceduralRig {
  public:
    struct Leg {
        RigJoint hip, knee;
        float phase = 0;  ///< offset in the gait, radians
    };

    RigJoint body, neck, head;
    std::vector<RigJoint> tail;  ///< root to tip
    std::vector<Leg> legs;       ///< any number; usually front left, front right, back l/r
    float legSwing = 30;         ///< degrees of stride at full speed
    float tailWag = 12;          ///< degrees of tail sway at rest
    bool fish = false;           ///< the whole body undulates; the tail drives it

  protected:
    void Animate(const Motion& m) override;
};
