/*
 * Builds an animal's animator controller from a spec: the parameters, the fixed states for moving,
 * swimming, jumping, hurt and death, then one state per attack and per action. An attack or action
 * is entered from any state by a trigger together with a matching ID, and goes back to Locomotion
 * through an exit time. The clips carry events that mark the bite window and the end of the move.
 */
#include "platform/packages/AnimalAnimatorFactory.h"

#include <memory>

namespace eng {

namespace {
AnimationClipPtr Clip(std::string name, float length, bool loop) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
}
}  // namespace

AnimationClipPtr AnimalAnimatorFactory::AttackClip(const AnimalAttackClip& a) {
    std::string name = "Attack" + std::to_string(a.id);
    // A given clip is copied, because the loop flag and the events set below would otherwise
    // change the caller's clip and pile up with further builds.
    auto clip = a.clip ? std::make_shared<AnimationClip>(*a.clip)
                       : std::make_shared<AnimationClip>(name, a.length, false);
    clip->SetLoop(false);
    clip->AddEvent({a.open, "AttackTriggerOn", a.triggerIndex, 0, {}});
    clip->AddEvent({a.close, "AttackTriggerOff", a.triggerIndex, 0, {}});
    // Uses the clip's own length, since a given clip may differ from a.length.
    clip->AddEvent({clip->length(), "AttackEnd", 0, 0, {}});
    return clip;
}

AnimatorControllerPtr AnimalAnimatorFactory::Build(const AnimalAnimatorSpec& setup) {
    auto c = std::make_shared<AnimatorController>("Animal");
    c->AddFloat("Speed");
    c->AddFloat("Vertical");
    c->AddFloat("Horizontal");
    c->AddInt("Gait");
    c->AddInt("AttackID");
    c->AddInt("ActionID");
    c->AddBool("Grounded", true);
    c->AddBool("Swim");
    c->AddBool("Death");
    for (const char* t : {"Attack", "Action", "Jump", "Damaged"}) c->AddTrigger(t);

    // A missing clip is replaced by a looping one of 1 second, so the state exists either way.
    c->AddState("Locomotion", setup.locomotion ? setup.locomotion : Clip("Locomotion", 1, true));
    c->AddState("Swim", setup.swim ? setup.swim : Clip("Swim", 1, true));
    c->AddState("Jump", Clip("Jump", setup.jumpLength, false));
    c->AddState("Hurt", Clip("Hurt", setup.hurtLength, false));
    c->AddState("Death", Clip("Death", setup.deathLength, false));

    c->AddTransition("Locomotion", "Swim").If("Swim");
    c->AddTransition("Swim", "Locomotion").IfNot("Swim");
    c->AddTransition("Locomotion", "Jump").If("Jump");
    c->AddTransition("Jump", "Locomotion").ExitTime(1);
    c->AddTransition("Hurt", "Locomotion").ExitTime(1);
    c->AddAnyStateTransition("Death").If("Death");
    // The Death condition keeps a hit that arrives with the death from pulling the animal into
    // Hurt.
    c->AddAnyStateTransition("Hurt").If("Damaged").IfNot("Death");

    for (const AnimalAttackClip& a : setup.attacks) {
        std::string state = "Attack" + std::to_string(a.id);
        c->AddState(state, AttackClip(a));
        // Short blends keep the bite window where the clip puts it.
        c->AddAnyStateTransition(state).If("Attack").Equals("AttackID", a.id).Duration(0.05f);
        c->AddTransition(state, "Locomotion").ExitTime(1);
    }
    for (const AnimalActionClip& a : setup.actions) {
        // An unnamed action with ID 3 becomes the state "Action3".
        std::string state = a.name.empty() ? "Action" + std::to_string(a.id) : a.name;
        auto clip = std::make_shared<AnimationClip>(state, a.length, false);
        clip->AddEvent({a.length, "ActionEnd", 0, 0, {}});
        c->AddState(state, clip);
        c->AddAnyStateTransition(state).If("Action").Equals("ActionID", a.id).Duration(0.1f);
        c->AddTransition(state, "Locomotion").ExitTime(1);
    }
    return c;
}

}  // namespace eng
