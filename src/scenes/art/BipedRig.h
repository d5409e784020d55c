#pragma once
// Two-legged bodies: people, and birds when the arms are wings. A walk with swinging arms and
// bending knees, a front crawl (the body tips forward onto the water, arms turn over, legs
// flutter), arms waving and legs kicking while held in a jaw, and held gestures of scripted
// characters: hands up (surrender) and a guard stance.
#include <array>
#include <string_view>

#include "scenes/art/ProceduralRig.h"

namespace eng {
class Animator;
}

class BipedRig : public ProceduralRig {
  public:
    struct Limb {
        RigJoint upper, lower;  ///< shoulder and elbow, or hip and knee
        float side = 1;         ///< +1 right, -1 left
    };
    /// A pose held on top of standing or walking; being held, dead or swimming overrides it.
    enum class Gesture { None, HandsUp, Guard };
    /// The animator states that show a gesture: a character's controller names its states
    /// so, and the rig takes the gesture from the state playing (see `states`).
    static constexpr std::string_view kHandsUpState = "HandsUp";
    static constexpr std::string_view kGuardState = "Guard";
    static Gesture GestureOfState(std::string_view state);

    RigJoint hips;   ///< pelvis: bobs with the steps, tips forward to swim
    RigJoint spine;  ///< chest
    RigJoint head;
    std::array<Limb, 2> arms;  ///< left, right
    std::array<Limb, 2> legs;  ///< left, right
    bool wings = false;        ///< the arms flap sideways (birds)
    float swimPitch = 80;      ///< degrees the body tips forward in the water

    /// Input: the gesture to show; replaced every frame from `states` when that is set.
    Gesture gesture = Gesture::None;
    /// Optional: the character's animator; its current state (even while the animator is
    /// stopped, which freezes the character in it) chooses `gesture`.
    eng::Ref<eng::Animator> states;

    /// Eased weights of the two gestures, 0..1.
    float handsUpAmount() const { return handsUp_; }
    float guardAmount() const { return guard_; }

  protected:
    void Advance(const Motion& m) override;
    void Animate(const Motion& m) override;

  private:
    void FollowStates();
    void AnimateArms(const Motion& m, float handsUp, float guard);
    void AnimateLegs(const Motion& m, float guard);

    float handsUp_ = 0, guard_ = 0;
};
