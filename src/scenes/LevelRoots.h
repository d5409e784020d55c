#pragma once
// The 20 mission level roots of the play scene, built from the content: each root carries its
// LevelIntro (record, timings, statement, spawn points) and, as children, its intro camera
// rig, the kill targets ("Targets"), the checkpoints ("Checkpoints", each shown while its
// objective is current) and other placed creatures ("Markers"). All roots start inactive.
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng
struct LevelContent;
struct LevelSpec;

/// One root per level, in level order, inactive.
std::vector<eng::Ref<eng::GameObject>> BuildLevelRoots(eng::Scene& scene,
                                                       const LevelContent& content);
/// "DestructionObjects", inactive: the destructible props of `level` (1-based, as stored;
/// none for a level without a destruction variant).
eng::GameObject* BuildDestructionSet(eng::Scene& scene, const LevelContent& content, int level);
