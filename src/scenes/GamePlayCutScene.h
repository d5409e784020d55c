#pragma once
// The opening of destruction level 1: a camera flies over a crocodile that bites into a few
// props; they blow up a second later and the cut scene then switches itself off
// (DestructionCutSceneScript, driven by the clip's events).
namespace eng {
class GameObject;
class Scene;
}  // namespace eng
struct LevelContent;
struct GamePlayControllers;

/// Builds the cut scene, inactive, into the session controller's `destructionCutScene` (the
/// session starts it). `c`'s HUD canvas is hidden while it plays.
void BuildDestructionCutScene(eng::Scene& scene, const LevelContent& content,
                              const GamePlayControllers& c);
