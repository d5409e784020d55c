#pragma once
// Builds the animator controller the locomotion package expects, from clip timings: the
// parameters AnimalController writes, a looping "Locomotion" and "Swim", "Jump", "Hurt",
// "Death", and one state per attack ("Attack<id>") and action ("Action<id>"). Attack clips
// carry "AttackTriggerOn"/"AttackTriggerOff" at the bite window and "AttackEnd" at their
// end; action clips end with "ActionEnd". Give curves to the clips afterwards if the model
// should move (the states keep the clips passed in).
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"

namespace eng {

struct AnimalAttackClip {
    int id = 1;
    float length = 0.8f;    ///< seconds
    float open = 0.2f;      ///< the bite volumes open at this time...
    float close = 0.5f;     ///< ...and close at this one
    int triggerIndex = 1;   ///< which bite volumes (0: all)
    AnimationClipPtr clip;  ///< optional: a clip to copy curves from (events are added)
};

struct AnimalActionClip {
    int id = 1;
    float length = 2.0f;
    std::string name;  ///< state name; "Action<id>" when empty
};

struct AnimalAnimatorSpec {
    /// Three plain attacks, identifiers 1 to 3.
    std::vector<AnimalAttackClip> attacks = [] {
        std::vector<AnimalAttackClip> v(3);
        for (int i = 0; i < 3; ++i) v[static_cast<size_t>(i)].id = i + 1;
        return v;
    }();
    std::vector<AnimalActionClip> actions;
    float jumpLength = 0.6f;
    float hurtLength = 0.4f;
    float deathLength = 1.0f;
    AnimationClipPtr locomotion;  ///< optional looping clips with curves
    AnimationClipPtr swim;
};

class AnimalAnimatorFactory {
  public:
    static AnimatorControllerPtr Build(const AnimalAnimatorSpec& setup = {});
    /// A copy of `clip` (or an empty clip) with the attack's window events.
    static AnimationClipPtr AttackClip(const AnimalAttackClip& a);
};

}  // namespace eng
