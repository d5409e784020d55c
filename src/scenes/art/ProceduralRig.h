#pragma once
// Procedural animation of a model made of jointed parts. Gameplay only sets the inputs; the
// rig eases towards them every frame and poses the joints (LateUpdate, after gameplay moved
// the model). This base poses what every body shares: the whole-body joint (lying on the side
// when dead, sunk when swimming) and the jaw; derived rigs pose their limbs and tails.
// A model that no camera can see keeps its last pose (the states still ease, so it shows the
// right pose as soon as a camera sees it), unless it carries colliders: where those are is
// gameplay, so such a model is posed every frame.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace eng {
class Transform;
}

/// A joint and the local pose it was built with; animation is applied on top of that pose.
struct RigJoint {
    eng::Ref<eng::Transform> t;
    eng::Vec3 restPosition;
    eng::Quat restRotation;

    RigJoint() = default;
    explicit RigJoint(eng::Transform& joint);
    /// Rest rotation followed by `euler` degrees; rest position plus `offset` metres.
    void Set(eng::Vec3 euler, eng::Vec3 offset = {}) const;
    explicit operator bool() const { return static_cast<bool>(t); }

  private:
    // What the joint was last set to: a joint asked for the same again is left as it is.
    mutable eng::Vec3 setEuler_, setOffset_;
    mutable bool set_ = false;
};

class ProceduralRig : public eng::Component {
  public:
    // Inputs: set them any time.
    float speed = 0;        ///< 0 standing .. 1 running
    bool swimming = false;  ///< swimming pose and stroke
    float bite = 0;         ///< 0 jaw closed .. 1 fully open
    bool dead = false;      ///< lies on its side, limbs still
    bool held = false;      ///< hangs in a predator's jaw, limbs flailing

    /// Optional: sets the inputs from whoever owns the model (a creature's AI and agent) at the
    /// start of each LateUpdate, before the rig eases towards them.
    std::function<void(ProceduralRig&)> drive;

    // Set by the model builder.
    RigJoint pose;  ///< whole-body joint: rolls over when dead, sinks when swimming
    RigJoint jaw;   ///< optional; pitches down as the jaw opens
    float jawOpenDegrees = 35;
    float deadLift = 0.2f;        ///< metres the body rises on its side, so it rests on the ground
    float swimSink = 0.2f;        ///< metres the body sinks while swimming
    float stepsPerSecond = 1.6f;  ///< gait cycles per second at full speed

    /// The eased states, 0..1.
    float jawOpen() const { return jaw_; }
    float deadAmount() const { return dead_; }
    float swimAmount() const { return swim_; }
    /// The joints were posed by the last LateUpdate.
    bool posed() const { return posed_; }

    void LateUpdate() override;

  protected:
    struct Motion {
        float dt = 0;
        float time = 0;   ///< seconds since the rig started
        float phase = 0;  ///< gait phase, radians
        float walk = 0;   ///< weight of the gait: speed, less when dead or held
        float swim = 0;   ///< 0..1
        float held = 0;   ///< 0..1
        float dead = 0;   ///< 0..1
    };
    /// Eases the derived rig's own states; runs every frame, also when the joints are not posed.
    virtual void Advance(const Motion& /*m*/) {}
    /// Poses the limbs for this frame.
    virtual void Animate(const Motion& m) = 0;

  private:
    void MeasureModel();
    bool MaybeSeen() const;

    float speed_ = 0, swim_ = 0, jaw_ = 0, dead_ = 0, held_ = 0;
    float phase_ = 0, time_ = 0;
    bool measured_ = false;
    bool carriesColliders_ = false;
    bool posed_ = false;
    float reach_ = 0;  ///< metres from the model's origin that hold all it draws, per unit of scale
};
