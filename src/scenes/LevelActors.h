#pragma once
// The scripted pieces of a level root, from the level's content: the places where an
// objective is reached other than by a plain checkpoint (a finish line, a parking spot, an
// action zone), and the level's actors (boosts, a fail zone, a racing rival, fleeing boats, a
// thief on his waypoints, the police chase with its car and cut scene, pointer arrows, flowing
// water, a turntable, a newcomer's sign). All are children of the level root and wake with it.
#include <string>

namespace eng {
class GameObject;
class Scene;
class Transform;
}  // namespace eng
struct CheckpointSpec;
struct LevelSpec;
struct ObjectiveSpec;

/// The object an objective of `o.reachedBy` "finish", "parking" or "zone" is reached at,
/// named `name` under `parent`.
eng::GameObject* BuildObjectiveSpot(eng::Scene& scene, eng::Transform& parent,
                                    const ObjectiveSpec& o, const std::string& name);
/// The floor far under the world that fails the level when the crocodile falls into it.
eng::GameObject& BuildFallOffFloor(eng::Transform& parent);
/// The level's "Actors" group under its root.
void BuildLevelActors(eng::Scene& scene, eng::GameObject& root, const LevelSpec& def);
