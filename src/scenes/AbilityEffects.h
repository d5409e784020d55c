#pragma once
// The crocodile's ability effects: the fire breath, venom and air-fire effect objects on the
// crocodile and the snow and fireball templates, each with its particles and its damage
// volume; the abilities' sounds; and the X-ray view's camera tint and see-through material.
class LevelManger;
class StartElesticAttack;
namespace eng {
class Scene;
}

/// Adds the effects to the crocodile of `p` (their objects start hidden).
void AddAbilityEffects(StartElesticAttack& p);
/// The X-ray view of the level: a full-screen tint, the crocodile's body renderer and the
/// see-through material.
void BuildXrayView(eng::Scene& scene, LevelManger& lm, StartElesticAttack& p);
