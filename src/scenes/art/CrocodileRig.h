#pragma once
// The crocodile's joints and how they move: a sprawling walk with diagonal leg pairs and a
// swaying body, a tail that sways from root to tip (wider and faster when swimming, with the
// legs folded back along the body), a jaw that opens with the bite and lifts the head a
// little, and the mounts that gameplay and accessories hang things on.
#include <array>
#include <vector>

#include "platform/render/Material.h"
#include "scenes/art/ProceduralRig.h"

namespace eng {
class Renderer;
}

/// Which skin material a crocodile part takes.
enum class SkinRole : uint8_t { Body, Belly, Eye };

class CrocodileRig : public ProceduralRig {
  public:
    struct Leg {
        RigJoint hip, knee;
        float side = 1;   ///< +1 right, -1 left
        float phase = 0;  ///< offset in the gait, radians
        bool front = true;
    };
    struct SkinPart {
        eng::Ref<eng::Renderer> renderer;
        SkinRole role = SkinRole::Body;
    };

    RigJoint body, neck, head;
    std::vector<RigJoint> tail;  ///< root to tip
    std::array<Leg, 4> legs;     ///< front left, front right, back left, back right

    eng::Ref<eng::Transform> glassesMount;  ///< on the head, between the eyes
    eng::Ref<eng::Transform> neckMount;     ///< round the neck
    eng::Ref<eng::Transform> bitePoint;     ///< inside the jaw, where a victim is held
    std::vector<SkinPart> skinParts;

    /// Gives every skinned part the materials of skin `number` (out of range: ignored).
    void SetSkin(int number);
    int skin() const { return skin_; }

  protected:
    void Animate(const Motion& m) override;

  private:
    void AnimateLegs(const Motion& m);
    int skin_ = 0;
};
