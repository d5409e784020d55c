#pragma once
// Two-legged bodies: people, and birds when the arms are wings. A walk with swinging arms and
// bending knees, a front crawl (the body tips forward onto the water, arms turn over, legs
// flutter), arms waving and legs kicking while held in a jaw.
#include <array>

#include "scenes/art/ProceduralRig.h"

class BipedRig : public ProceduralRig {
  public:
    struct Limb {
        RigJoint upper, lower;  ///< shoulder and elbow, or hip and knee
        float side = 1;         ///< +1 right, -1 left
    };

    RigJoint hips;   ///< pelvis: bobs with the steps, tips forward to swim
    RigJoint spine;  ///< chest
    RigJoint head;
    std::array<Limb, 2> arms;  ///< left, right
    std::array<Limb, 2> legs;  ///< left, right
    bool wings = false;        ///< the arms flap sideways (birds)
    float swimPitch = 80;      ///< degrees the body tips forward in the water

  protected:
    void Animate(const Motion& m) override;

  private:
    void AnimateArms(const Motion& m);
    void AnimateLegs(const Motion& m);
};
